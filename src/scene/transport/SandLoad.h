#pragma once

#include "framework/PointData.h"
#include "platform/ui/Image.h"

namespace pebblor {

// The sand that shows in a bucket or a cargo box. It moves and grows between two local placements.
class SandLoad {
 public:
  SandLoad() = default;
  SandLoad(Node& sand, const PointData& empty, const PointData& full) : m_sand(&sand), m_empty(empty), m_full(full) {}
  // The sand in a truck's cargo box, on the truck or on the crane.
  static SandLoad InCargoBox(const Node& box) {
    return {box.Get("Plane014"),
            {.pos = {0, -0.0015f, 0.023f}, .scale = {0.01f, 0.0001f, 0.0001f}},
            {.pos = {0, 0.015f, 0.027f}, .scale = {0.01f, 0.01f, 0.012f}}};
  }

  // `share` is clamped to 0..1.
  void Show(float share) const {
    m_sand->SetLocalPosition(Lerp(m_empty.pos, m_full.pos, share));
    m_sand->SetLocalScale(Lerp(m_empty.scale, m_full.scale, share));
  }

 private:
  Node* m_sand = nullptr;
  PointData m_empty;
  PointData m_full;
};

// The bar over a digger: green while it fills, orange when it is full.
inline void ShowLoadBar(Image& fill, float share) {
  fill.SetFillAmount(share);
  fill.SetColor(Color::Rgb(share >= 1 ? 0xFF8900 : 0x55FF00));
}

}  // namespace pebblor
