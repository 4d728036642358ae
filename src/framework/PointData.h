#pragma once

#include "platform/core/Node.h"

namespace pebblor {

// A placement: position, Euler angles and scale.
struct PointData {
  static PointData Local(const Node& node) { return {node.LocalPosition(), node.LocalEuler(), node.LocalScale()}; }
  static PointData World(const Node& node) { return {node.Position(), node.Euler(), node.WorldScale()}; }

  Vec3 pos{0};
  Vec3 euler{0};
  Vec3 scale{1};
};

}  // namespace pebblor
