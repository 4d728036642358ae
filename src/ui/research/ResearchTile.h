#pragma once

#include <string>

#include "platform/base/Color.h"

namespace pebblor {

class Image;
class Node;
class ResearchInfo;
class Shadow;
class Text;

inline constexpr Color kResearchDoneColor = Color::Rgb(0x52DA00);
inline constexpr Color kResearchLockColor = Color::Rgb(0xBFBFBF);

// A research's picture with its name and bonus, on a tile in the colour of its state.
class ResearchTile {
 public:
  ResearchTile() = default;
  explicit ResearchTile(const Node& root);

  void Show(const ResearchInfo& info) const;

 private:
  Image* m_imgBg = nullptr;
  Shadow* m_shadowBg = nullptr;
  Image* m_imgIcon = nullptr;
  Text* m_txtTop = nullptr;
  Text* m_txtButtom = nullptr;
};

// Started, and not claimed yet.
bool IsInResearch(const ResearchInfo& info);
// Like "00:04:59".
std::string TimeLeftText(const ResearchInfo& info);
// The research's own texts, in the player's language.
void SetResearchTitle(Text* label, const ResearchInfo& info);
void SetResearchDesc(Text* label, const ResearchInfo& info);

}  // namespace pebblor
