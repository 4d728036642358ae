#pragma once

#include <ranges>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"

namespace pebblor {

// Where bricks or gems pile up, and one vehicle at a time loads them.
class LoadingStation : public Component {
 public:
  // What has arrived. The model's count runs ahead by what is still on the belt.
  int CurItemCount() const { return m_curItemCount; }

  // A vehicle has reserved it.
  bool InUse() const { return m_inUse; }
  void SetInUse(bool inUse) { m_inUse = inUse; }

 protected:
  int m_curItemCount = 0;
  bool m_inUse = false;
};

// One that has something to load and is not reserved, drawn at random, or null.
template <class Station>
Station* DrawReadyStation(const std::vector<Station*>& stations) {
  auto ready = stations | std::views::filter([](const LoadingStation* station) {
                 return station->CurItemCount() > 0 && !station->InUse();
               });
  const int count = static_cast<int>(std::ranges::distance(ready));
  return count > 0 ? *std::ranges::next(ready.begin(), Random::Range(0, count)) : nullptr;
}

}  // namespace pebblor
