#pragma once

#include <algorithm>
#include <type_traits>

#include "framework/Saved.h"

namespace pebblor {

// The most that a counter holds. The sum of two still fits an int.
inline constexpr int kMaxCount = 1'000'000'000;

// Brings a loaded value into range without writing it back: a save may hold anything.
template <class T>
Saved<T> Clamped(Saved<T> saved, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  saved.SetUnsaved(std::max(min, std::min(saved.Get(), max)));
  return saved;
}

// A saved counter that starts at 0.
inline Saved<int> LoadCount(std::string key) { return Clamped(Saved<int>(std::move(key)), 0, kMaxCount); }

// `count` + `change`, kept within 0 and kMaxCount.
inline int AddToCount(int count, int change) {
  return std::clamp(count + std::clamp(change, -kMaxCount, kMaxCount), 0, kMaxCount);
}

}  // namespace pebblor
