/*
 * Reads an effect's values from its template and works out where a particle is and how it looks at
 * a given moment. Nothing is simulated from frame to frame: the pose is a formula of the
 * particle's age, and its random choices are drawn again from its seed. The noise calls therefore
 * have to keep their order, as an added or moved one changes the choices after it.
 */
#include "platform/render/ParticleStyle.h"

#include <cmath>
#include <numbers>

#include "platform/render/Noise.h"

namespace pebblor {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// The shares of its life in which a particle swells into view and fades away.
constexpr float kSwell = 0.12f;
constexpr float kFade = 0.45f;

// Drawing the cosine and not the angle spreads the directions evenly over the sphere: for 0 to 60
// degrees the middle draw is 0.75, which is 41 degrees off. The direction must have unit length.
// Near the vertical another helper axis is used, as the cross product of parallel vectors has no
// length to normalise.
Vec3 Scattered(Vec3 direction, Vec2 spread, Noise& noise) {
  const float off = std::acos(noise.Within(glm::cos(glm::radians(spread))));
  const float around = noise.Value() * kTurn;
  const Vec3 side = glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
  return direction * std::cos(off) +
         (side * std::cos(around) + glm::cross(direction, side) * std::sin(around)) * std::sin(off);
}

}  // namespace

ParticleStyle::ParticleStyle(const Props& props) {
  props.Expect({"shape",     "mesh",    "color",    "glow",    "flat", "auto",   "delay",  "burst",
                "rate",      "perUnit", "duration", "life",    "size", "grow",   "spin",   "area",
                "direction", "spread",  "speed",    "gravity", "drag", "follow", "upright"});
  const auto read = [&](std::string_view key, auto& field) { field = props.Get(key, field); };
  shape = props.Choose<Shape>("shape", {{"puff", Shape::Puff},
                                        {"glow", Shape::Glow},
                                        {"star", Shape::Star},
                                        {"ring", Shape::Ring},
                                        {"chip", Shape::Chip},
                                        {"streak", Shape::Streak}});
  mesh = props["mesh"];
  props["color"].IsTable() ? read("color", colors) : read("color", colors.front());
  // A single number replaces the upper end alone, so 30 means from 0 to 30 degrees.
  props["spread"].IsTable() ? read("spread", spread) : read("spread", spread.y);
  read("glow", glow);
  read("flat", flat);
  read("auto", playsOnEnable);
  read("delay", delay);
  read("burst", burst);
  read("rate", rate);
  read("perUnit", perUnit);
  read("duration", duration);
  read("life", life);
  read("size", size);
  read("grow", grow);
  read("spin", spin);
  read("area", area);
  read("direction", direction);
  read("speed", speed);
  read("gravity", gravity);
  read("drag", drag);
  read("follow", follow);
  read("upright", upright);
  direction = Normalized(direction);
  if (direction == Vec3(0)) throw ContentError("direction: has no length");
  // PoseOf takes a remainder by the length of this list, which must not be zero.
  if (colors.empty()) throw ContentError("color: the list is empty");
}

ParticleStyle::Pose ParticleStyle::PoseOf(const ParticleSystem::Particle& particle, double now, float scale) const {
  Noise noise(particle.seed);
  const auto age = static_cast<float>(now - particle.birth);
  const float spent = Progress(age, noise.Within(life));
  if (spent >= 1) return {};

  const Quat rotation = upright ? kNoRotation : particle.rotation;
  const Vec3 start = rotation * (noise.InCube() * area);
  const Vec3 launch = rotation * Scattered(direction, spread, noise);
  const Vec3 velocity = launch * noise.Within(speed);
  const float slowed = std::exp(-drag * age);
  // The distance covered at a speed that decays with exp(-drag * age): with drag 1, after one
  // second, 0.63 for each unit of speed. Without drag this would divide by zero, so the plain age
  // stands in.
  const float coasted = drag > 0 ? (1 - slowed) / drag : age;
  const float fallen = gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);

  Pose pose{};
  pose.position = particle.origin + (start + velocity * coasted - kUp * fallen) * scale;
  // The derivative of the path above. A particle without speed of its own keeps its launch
  // direction, so that a streak has a way to point.
  pose.heading = velocity == Vec3(0) ? launch : velocity * slowed - kUp * gravity * coasted;
  pose.size = noise.Within(size) * Lerp(1.f, grow, spent * (2 - spent)) * Lerp(0.4f, 1.f, spent / kSwell) * scale;
  pose.angle = noise.Value() * kTurn;
  pose.angle += glm::radians(spin) * age * std::copysign(noise.Within({0.5f, 1}), pose.angle - kTurn / 2);
  pose.color = colors[noise.Bits() % colors.size()];
  // Stays 1 until 0.55 of the life is spent. At 0.775 it is 0.5, which halves the alpha or leaves
  // a solid 0.71 of its size.
  const float left = Clamp01((1 - spent) / kFade);
  // Solid things shrink away; vapour and light thin out.
  if (!mesh.IsNil() || shape == Shape::Star || shape == Shape::Chip) {
    pose.size *= std::sqrt(left);
  } else {
    pose.color.a *= left;
  }
  return pose;
}

}  // namespace pebblor
