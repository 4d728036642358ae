#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace pebblor {

// A mistake in the game's content.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value from a content file: nothing, a flag, a number, a text, or a table of items and named fields. It never
// changes and is cheap to copy. Reading it as what it is not throws ContentError.
class Props {
 public:
  using Field = std::pair<std::string, Props>;

  Props() = default;

  bool IsNil() const { return !m_data; }
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsTable() const;

  // T is bool, int, float, double, std::string, Vec2, Vec3, Vec4, Color, or a std::vector of one of them. A single
  // number stands for a vector with that number on every axis; a colour is a text for Color::Parse.
  template <class T>
  T As() const;

  // Nothing for a missing field, also when this is nothing itself.
  const Props& operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return !(*this)[key].IsNil(); }
  template <class T>
  T Get(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : std::move(fallback);
  }
  std::string Get(std::string_view key, const char* fallback) const { return Get<std::string>(key, fallback); }
  // The value that the field's text names among `choices`; the first choice for a missing field.
  template <class T>
  T Choose(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) const;

  std::span<const Props> Items() const;
  // Sorted by name.
  std::span<const Field> Fields() const;
  // Throws for any other field, so that a misspelt one is noticed.
  void Expect(std::initializer_list<std::string_view> keys) const;

  // What `build(*this)` returned the first time it was asked for a T. Equal tables are one value, in whichever files
  // they stand, so a mesh or clip that is written many times is built once.
  template <class T, class Build>
  std::shared_ptr<const T> Cached(Build build) const {
    return std::static_pointer_cast<const T>(
        CachedAs(typeid(T), [&]() -> std::shared_ptr<const void> { return std::make_shared<T>(build(*this)); }));
  }

  // Compares identity, which for tables is the same as comparing content.
  bool operator==(const Props&) const = default;

 private:
  friend class PropsPool;
  struct Data;

  void Read(bool& out) const;
  void Read(int& out) const;
  void Read(float& out) const;
  void Read(double& out) const;
  void Read(std::string& out) const;
  void Read(Vec2& out) const;
  void Read(Vec3& out) const;
  void Read(Vec4& out) const;
  void Read(Color& out) const;
  template <class T>
  void Read(std::vector<T>& out) const {
    for (const Props& item : Items()) out.push_back(item.As<T>());
  }
  std::shared_ptr<const void> CachedAs(std::type_index type,
                                       const std::function<std::shared_ptr<const void>()>& build) const;
  [[noreturn]] static void ThrowInField(std::string_view key, std::string_view problem);

  const Data* m_data = nullptr;
};

template <class T>
T Props::As() const {
  T value{};
  Read(value);
  return value;
}

template <class T>
T Props::Get(std::string_view key) const {
  try {
    return (*this)[key].As<T>();
  } catch (const ContentError& error) {
    ThrowInField(key, error.what());
  }
}

template <class T>
T Props::Choose(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) const {
  if (!Has(key)) return choices.begin()->second;
  const auto name = Get<std::string>(key);
  for (const auto& choice : choices) {
    if (choice.first == name) return choice.second;
  }
  ThrowInField(key, "unknown choice '" + name + "'");
}

}  // namespace pebblor
