/*
 * Turns the share of a motion's time into the share of its way. Both ends are settled before any
 * formula runs, so rounding in the curves cannot keep a motion from ending at exactly 1.
 */
#include "platform/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace pebblor {
namespace {

float InBack(float t) {
  // Overshoots by a tenth.
  constexpr float kPull = 1.70158f;
  return t * t * ((kPull + 1) * t - kPull);
}

// A fall and three bounces, each half as long as the one before.
float OutBounce(float t) {
  // The fall takes 1 and the bounces 1, 0.5 and 0.25, which makes 2.75.
  constexpr float kFalls = 2.75f;
  float time = t * kFalls;
  if (time < 1) return time * time;
  time -= 1;
  float half = 0.5f;
  for (int bounce = 0; bounce < 2 && time > 2 * half; ++bounce, half /= 2) time -= 2 * half;
  return 1 - half * half + (time - half) * (time - half);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Negated so that NaN gives 0 as well.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace pebblor
