#pragma once

#include "framework/bus/Send.h"
#include "platform/core/Component.h"

namespace pebblor {

class RectTransform;

// Raises its rectangle by the height of the advert banner, whenever there is one.
//
//   BannerLift = {}
class BannerLift : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { m_listeners.Clear(); }
  void Lift() const;

  RectTransform* m_rect = nullptr;
  Vec2 m_defaultPos{0};
  Listeners m_listeners;
};

}  // namespace pebblor
