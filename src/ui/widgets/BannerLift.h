#pragma once

#include "framework/bus/Send.h"
#include "platform/base/Math.h"
#include "platform/core/Component.h"

namespace pebblor {

class RectTransform;

// Keeps its node above the advert banner. Where the template puts the node is its place without one.
//
//   BannerLift = {}
class BannerLift : public Component {
 private:
  void OnCreate() override;
  void Refresh() const;

  RectTransform* m_rect = nullptr;
  Vec2 m_defaultPos{0};
  Listeners m_listeners;
};

}  // namespace pebblor
