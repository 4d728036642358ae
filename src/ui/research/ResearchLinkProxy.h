#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/core/Component.h"

namespace pebblor {

class Image;
class RectTransform;

// A line with two bends from one cell of the research tree to another: its children "out", "line" and "in".
class ResearchLinkProxy : public Component {
 public:
  // The link and both cells must be in one scroll view. `scale` is the thickness, and the offsets move the two ends
  // along their cells' edges, in the direction from `from` to `to`.
  void SetLink(const RectTransform& from, const RectTransform& to, float scale, float offsetOut, float offsetIn) const;
  void SetColor(Color color) const;

 private:
  void OnCreate() override;

  RectTransform* m_rectOut = nullptr;
  RectTransform* m_rectLine = nullptr;
  RectTransform* m_rectIn = nullptr;
  std::vector<Image*> m_imgList;
};

}  // namespace pebblor
