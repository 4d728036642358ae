#pragma once

#include <vector>

#include "platform/content/Props.h"
#include "platform/render/ParticleSystem.h"

namespace pebblor {

// The values of a `Particles` component, under the names of these fields. Each particle draws its own value from a
// range {least, most}; a single number is a range too. Lengths grow with the node's scale.
struct ParticleStyle {
  // A streak points the way it flies. The order is the shader's.
  enum class Shape { Puff, Glow, Star, Ring, Chip, Streak };

  // A particle at one moment.
  struct Pose {
    Vec3 position;
    Vec3 heading;
    float size;
    // Radians.
    float angle;
    Color color;
  };

  ParticleStyle() = default;
  explicit ParticleStyle(const Props& props);

  // Of size 0 when it is not alive at `now`.
  Pose PoseOf(const ParticleSystem::Particle& particle, double now, float scale) const;

  // "puff", "glow", "star", "ring", "chip" or "streak"; or a list of solids about 1 across, which tumbles.
  Shape shape = Shape::Puff;
  Props mesh;
  // One colour or a list to choose from. Templates call it `color`.
  std::vector<Color> colors{Color{}};
  // From 0 to 1: how far it adds its light in place of covering what is behind.
  float glow = 0;
  // It lies level and does not face the camera.
  bool flat = false;

  // Templates call it `auto`.
  bool playsOnEnable = true;
  // Seconds from Play to the first particle.
  float delay = 0;
  // How many come at once, how many a second, and how many for each unit that the node travels.
  int burst = 0;
  float rate = 0;
  float perUnit = 0;
  // Seconds that it emits for; 0 is until it is stopped.
  float duration = 0;

  // Seconds.
  Vec2 life{1};
  Vec2 size{0.1f};
  // The size at the end of its life, as a multiple of the first.
  float grow = 1;
  // Degrees a second, either way round.
  float spin = 0;

  // Half the size of the box that they start in.
  Vec3 area{0};
  Vec3 direction = kUp;
  // Degrees off the direction. A single number is the most.
  Vec2 spread{0};
  Vec2 speed{0};
  // Downwards, in units a second squared.
  float gravity = 0;
  // The share of its speed lost in a second, as a rate.
  float drag = 0;
  // They move with the node and are not left behind.
  bool follow = false;
  // The node's rotation is ignored.
  bool upright = false;
};

}  // namespace pebblor
