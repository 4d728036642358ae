#pragma once

#include "platform/base/Math.h"

namespace pebblor {

class Node;
class RectTransform;

// Keeps something that stands on the bottom edge of the screen above the advert banner.
class BannerLift {
 public:
  // Where the node is now is its place without a banner.
  void Bind(const Node& node);
  void Refresh() const;

 private:
  RectTransform* m_rect = nullptr;
  Vec2 m_defaultPos{0};
};

}  // namespace pebblor
