#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/LocalSave.h"

namespace pebblor {

// A value that is read from the saved state once and written back at every assignment. T is int, float, bool, an
// enumeration (kept as an int), std::string, or std::int64_t or double (both kept as decimal text).
//
//   Saved<int> m_level{Format("{0}_Level", worldId), 1};
//   m_level += 1;
template <class T>
class Saved {
 public:
  // Holds T{} and must be loaded before it is assigned to.
  Saved() = default;
  explicit Saved(std::string key, const T& fallback = {}) { Load(std::move(key), fallback); }

  // Binds it to `key` and reads; nothing is written.
  void Load(std::string key, const T& fallback = {}) {
    m_key = std::move(key);
    m_value = Read(fallback);
  }

  const T& Get() const { return m_value; }
  operator const T&() const { return m_value; }

  Saved& operator=(T value) {
    m_value = std::move(value);
    Save();
    return *this;
  }
  Saved& operator+=(const T& amount) { return *this = m_value + amount; }
  Saved& operator-=(const T& amount) { return *this = m_value - amount; }

  // For a counter that changes too often to write each time: the change stays in memory until Save.
  void SetUnsaved(T value) { m_value = std::move(value); }
  void Save() const {
    if constexpr (kIs<bool>) {
      LocalSave::SetBool(m_key, m_value);
    } else if constexpr (kIs<float>) {
      LocalSave::SetFloat(m_key, m_value);
    } else if constexpr (kIs<double>) {
      LocalSave::SetDouble(m_key, m_value);
    } else if constexpr (kIs<std::int64_t>) {
      LocalSave::SetLong(m_key, m_value);
    } else if constexpr (kIs<std::string>) {
      LocalSave::SetString(m_key, m_value);
    } else {
      LocalSave::SetInt(m_key, static_cast<int>(m_value));
    }
  }

 private:
  template <class U>
  static constexpr bool kIs = std::is_same_v<T, U>;

  T Read(const T& fallback) const {
    if constexpr (kIs<bool>) {
      return LocalSave::GetBool(m_key, fallback);
    } else if constexpr (kIs<float>) {
      return LocalSave::GetFloat(m_key, fallback);
    } else if constexpr (kIs<double>) {
      return LocalSave::GetDouble(m_key, fallback);
    } else if constexpr (kIs<std::int64_t>) {
      return LocalSave::GetLong(m_key, fallback);
    } else if constexpr (kIs<std::string>) {
      return LocalSave::GetString(m_key, fallback);
    } else {
      static_assert(kIs<int> || std::is_enum_v<T>);
      return static_cast<T>(LocalSave::GetInt(m_key, static_cast<int>(fallback)));
    }
  }

  std::string m_key;
  T m_value{};
};

}  // namespace pebblor
