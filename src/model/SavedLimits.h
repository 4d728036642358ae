#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "framework/Saved.h"
#include "platform/base/Names.h"
#include "platform/core/Clock.h"

namespace pebblor {

// The most that a counter holds. The sum of two still fits an int.
inline constexpr int kMaxCount = 1'000'000'000;

// The most that an amount of gold or diamonds, or a figure that counts them, holds: near the largest double, and low
// enough that its saved text, to 15 digits, still reads back.
inline constexpr double kMaxAmount = 1e308;

// The last saved time that reads as one: the end of the year 9999, in Unix seconds. No absence is longer.
inline constexpr std::int64_t kLastTimeStamp = Clock::kLastSecond;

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
  Saved<std::int64_t> saved(std::move(key), fallback);
  if (!Clock::Holds(static_cast<double>(saved.Get()))) saved.SetUnsaved(fallback);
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

// `value` within ±kMaxAmount, and `ifNotANumber` if it is not a number.
inline double AmountInRange(double value, double ifNotANumber = 0) {
  return std::isnan(value) ? ifNotANumber : std::clamp(value, -kMaxAmount, kMaxAmount);
}

// `amount` + `change`, kept within ±kMaxAmount. A change that is not a number changes nothing.
inline double AddToAmount(double amount, double change) { return AmountInRange(amount + change, amount); }

// A saved wallet: a damaged one, below 0 or above kMaxAmount, reads as the nearest amount within them.
inline double LoadAmount(std::string_view key) { return std::clamp(LocalSave::GetDouble(key), 0.0, kMaxAmount); }

}  // namespace pebblor
