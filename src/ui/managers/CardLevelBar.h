#pragma once

#include <string_view>

#include "framework/LangKey.h"
#include "platform/base/Signal.h"
#include "platform/motion/Tween.h"

namespace pebblor {

class Image;
class ManagerCardInfo;
struct RefManagerCardLv;
class Node;
class Text;

// A manager card's level, and a bar of its pieces towards the next. At the top level the bar is full.
class CardLevelBar {
 public:
  struct Paths {
    std::string_view fill = "Slider/imgFill";
    std::string_view level = "Slider/Lv/Text";
    std::string_view pieces = "Slider/Text";
  };

  CardLevelBar() = default;
  // `levelFormat` words the level at rest.
  CardLevelBar(const Node& root, const Paths& paths, std::string_view levelFormat = LangKey("Lv{0}"));

  // All three end a run that is under way. ShowLevel leaves the bar empty.
  void Show(const ManagerCardInfo& card);
  // The card as it was at level `lv` with `piece` pieces.
  void ShowAsWas(const ManagerCardInfo& card, int lv, int piece);
  void ShowLevel(int lv);
  // Fills up once for each level from `lastLv` to the card's, then as far as its pieces go, and calls `done`.
  void Run(const ManagerCardInfo& card, int lastLv, const Action& done = nullptr);
  void Stop() const { m_tweener.Kill(); }

 private:
  void ShowPieces(int piece, const RefManagerCardLv* next) const;

  Image* m_imgFill = nullptr;
  Text* m_txtLv = nullptr;
  Text* m_txtPiece = nullptr;
  std::string_view m_levelFormat;
  Tween m_tweener;
};

}  // namespace pebblor
