#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/PointerTarget.h"

namespace pebblor {

// A rectangle that can be clicked. It needs no picture of its own.
//
//   Button = { sink = 0.93,   -- its scale while pressed
//              reach = 0 }    -- units around the rectangle that count as part of it
class Button : public PointerTarget {
 public:
  Signal<> onClick;

  // As a click by the player; nothing happens while the button is not active.
  void Click();

  float Reach() const override { return m_reach; }

 protected:
  void Load(const Props& props) override;
  void OnDisable() override { Rise(); }

 private:
  void OnPointerDown() override;
  void OnPointerUp() override { Rise(); }
  void OnPointerClick() override { Click(); }
  void Rise();

  float m_sink = 0.93f;
  float m_reach = 0;
  Vec3 m_restScale{1};
  bool m_sunk = false;
};

}  // namespace pebblor
