#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

// Names of classes and enumerators. An enumeration takes part through BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS.
namespace pebblor {

// Compares ASCII letters without regard to case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The name of class T without its namespace.
template <class T>
constexpr std::string_view ClassName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.rfind(':') + 1);
}

template <class E>
struct Enumerator {
  std::string_view name;
  E value;
};

namespace detail {
template <class E, template <class...> class List, class... Described>
constexpr auto Enumerators(List<Described...>) {
  return std::array{Enumerator<E>{Described::name, Described::value}...};
}
}  // namespace detail

// Every enumerator of E, in declaration order.
template <class E>
inline constexpr auto kEnumerators = detail::Enumerators<E>(boost::describe::describe_enumerators<E>());

// Empty for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const auto& enumerator : kEnumerators<E>) {
    if (enumerator.value == value) return enumerator.name;
  }
  return {};
}

// Ignores case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& enumerator : kEnumerators<E>) {
    if (EqualsIgnoreCase(enumerator.name, name)) return enumerator.value;
  }
  return std::nullopt;
}

}  // namespace pebblor
