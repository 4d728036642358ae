#pragma once

#include <algorithm>
#include <type_traits>

#include "framework/Saved.h"
#include "platform/base/Names.h"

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

// A saved Unix time in seconds. One before 1970 or after the year 9999 reads as the fallback.
inline Saved<std::int64_t> LoadTimeStamp(std::string key, std::int64_t fallback = 0) {
  constexpr std::int64_t kLastTimeStamp = 253'402'300'799;
  Saved<std::int64_t> saved(std::move(key), fallback);
  if (saved < 0 || saved > kLastTimeStamp) saved.SetUnsaved(fallback);
  return saved;
}

// A saved enumerator. A number that names none reads as 0.
template <class E>
Saved<E> LoadEnum(std::string key) {
  Saved<E> saved(std::move(key));
  if (EnumName(saved.Get()).empty()) saved.SetUnsaved(E{});
  return saved;
}

// `count` + `change`, kept within 0 and kMaxCount.
inline int AddToCount(int count, int change) {
  return std::clamp(count + std::clamp(change, -kMaxCount, kMaxCount), 0, kMaxCount);
}

}  // namespace pebblor
