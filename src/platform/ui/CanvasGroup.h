#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// Fades its node and all below it as one.
//
//   CanvasGroup = { alpha = 1, hit = true }   -- hit = false: the pointer passes through all of it
class CanvasGroup : public Component {
 public:
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

  bool BlocksPointer() const { return m_blocksPointer; }

 protected:
  void Load(const Props& props) override {
    props.Expect({"alpha", "hit"});
    SetAlpha(props.Get("alpha", m_alpha));
    m_blocksPointer = props.Get("hit", m_blocksPointer);
  }

 private:
  float m_alpha = 1;
  bool m_blocksPointer = true;
};

}  // namespace pebblor
