#include "platform/core/Random.h"

#include <cstdint>
#include <random>

#include "platform/core/Engine.h"

namespace pebblor::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so draws are scaled by hand.
struct Source {
  std::mt19937_64 generator{Engine::Current().Options().seed};
};

std::uint64_t Next() { return Registry::Get<Source>().generator(); }

}  // namespace

int Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Range(float min, float max) { return min + (max - min) * Value(); }

float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

}  // namespace pebblor::Random
