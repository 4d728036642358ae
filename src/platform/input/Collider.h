#pragma once

#include <optional>

#include "platform/core/Component.h"

namespace pebblor {

// A box that the pointer can hit in the scene; its node's components get OnPress and OnTap.
//
//   Collider = { size = { 1, 1, 1 }, center = { 0, 0, 0 } }   -- in the node's own space
class Collider : public Component {
 public:
  // The active collider that a ray enters first, or null.
  static Collider* Nearest(Vec3 origin, Vec3 direction);

  Vec3 WorldCenter() const;

 protected:
  void Load(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<float> DistanceAlong(Vec3 origin, Vec3 direction) const;

  Vec3 m_size{1};
  Vec3 m_center{0};
};

}  // namespace pebblor
