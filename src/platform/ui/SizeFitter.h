#pragma once

#include "platform/ui/Layout.h"

namespace pebblor {

// Sizes its rectangle to what the node's layout group needs, or without one its text or image.
//
//   SizeFitter = { width = false, height = false,   -- which of the two it sets
//                  min = { 0, 0 }, max = { 10000, 10000 } }
class SizeFitter : public Layout {
 protected:
  void Load(const Props& props) override;

 private:
  bool Apply() override;
  Vec2 WantedSize() const;

  bool m_width = false;
  bool m_height = false;
  Vec2 m_min{0};
  Vec2 m_max{10000};
};

}  // namespace pebblor
