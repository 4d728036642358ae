/*
 * Checks and converts the pooled value behind a Props. Each Read overload tests which kind the
 * value holds and throws ContentError through Require or Fail; As calls Read, and Get puts the
 * field's name in front of the message. The int and float overloads go through the double one, so
 * its finiteness check covers them too.
 */
#include "platform/content/Props.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "platform/content/PropsPool.h"

namespace pebblor {
namespace {

// Returned by reference for each missing field, so it has to outlive the call.
constexpr Props kNil;

[[noreturn]] void Fail(const Props& props, std::string_view what) {
  throw ContentError(fmt::format("expected {}{}", what, props.IsNil() ? ", but it is missing" : ""));
}

void Require(bool holds, const Props& props, std::string_view what) {
  if (!holds) Fail(props, what);
}

template <int N>
glm::vec<N, float> ReadVector(const Props& props) {
  // A lone number fills every axis: 2 read as a Vec3 gives (2, 2, 2).
  if (props.IsNumber()) return glm::vec<N, float>(props.As<float>());
  constexpr std::string_view kWhat[] = {"2 numbers", "3 numbers", "4 numbers"};
  // N must be 2 to 4, since N - 2 picks the text. A table {1, 2} read as a Vec3 fails with
  // "expected 3 numbers".
  Require(props.IsTable() && props.Items().size() == N, props, kWhat[N - 2]);
  glm::vec<N, float> vector;
  for (int axis = 0; axis < N; ++axis) vector[axis] = props.Items()[axis].As<float>();
  return vector;
}

}  // namespace

bool Props::IsBool() const { return m_data && std::holds_alternative<bool>(m_data->value); }
bool Props::IsNumber() const { return m_data && std::holds_alternative<double>(m_data->value); }
bool Props::IsString() const { return m_data && std::holds_alternative<std::string>(m_data->value); }
bool Props::IsTable() const { return m_data && std::holds_alternative<Data::Table>(m_data->value); }

const Props& Props::operator[](std::string_view key) const {
  // Fields is empty for nil, so a chain such as props["a"]["b"] yields nil when "a" is missing. On
  // a number, flag or text it throws instead.
  for (const auto& [name, value] : Fields()) {
    if (name == key) return value;
  }
  return kNil;
}

std::span<const Props> Props::Items() const {
  if (IsNil()) return {};
  Require(IsTable(), *this, "a table");
  return std::get<Data::Table>(m_data->value).items;
}

std::span<const Props::Field> Props::Fields() const {
  if (IsNil()) return {};
  Require(IsTable(), *this, "a table");
  return std::get<Data::Table>(m_data->value).fields;
}

void Props::Expect(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : Fields()) {
    // Every component takes `enabled`.
    if (name != "enabled" && std::ranges::find(keys, name) == keys.end()) ThrowInField(name, "unknown field");
  }
}

void Props::Read(bool& out) const {
  Require(IsBool(), *this, "true or false");
  out = std::get<bool>(m_data->value);
}

void Props::Read(int& out) const {
  const auto number = As<double>();
  out = ToInt(number);
  // Every int is exact as a double, so the comparison fails for a fraction: no int equals 2.5.
  Require(out == number, *this, "a whole number");
}

void Props::Read(float& out) const {
  const auto number = As<double>();
  // Checked before the cast, because converting a double outside float's range is undefined; 1e39
  // stops here.
  Require(std::abs(number) <= std::numeric_limits<float>::max(), *this, "a smaller number");
  out = static_cast<float>(number);
}

void Props::Read(double& out) const {
  Require(IsNumber(), *this, "a number");
  out = std::get<double>(m_data->value);
  Require(std::isfinite(out), *this, "a finite number");
}

void Props::Read(std::string& out) const {
  Require(IsString(), *this, "a text");
  out = std::get<std::string>(m_data->value);
}

void Props::Read(Vec2& out) const { out = ReadVector<2>(*this); }
void Props::Read(Vec3& out) const { out = ReadVector<3>(*this); }
void Props::Read(Vec4& out) const { out = ReadVector<4>(*this); }

void Props::Read(Color& out) const {
  // A value that is no text and a text that does not parse both end as nullopt, and share one
  // error.
  const auto color = IsString() ? Color::Parse(std::get<std::string>(m_data->value)) : std::nullopt;
  if (!color) Fail(*this, "a colour like \"#FFC21A\"");
  out = *color;
}

std::shared_ptr<const void> Props::CachedAs(std::type_index type,
                                            const std::function<std::shared_ptr<const void>()>& build) const {
  // Nil has no Data and thus no cache, so it is built anew at each request.
  if (IsNil()) return build();
  for (const auto& [cachedType, object] : m_data->cache) {
    if (cachedType == type) return object;
  }
  // Built before the entry is added: a build that throws leaves nothing behind, and the next
  // request tries again.
  auto object = build();
  m_data->cache.emplace_back(type, object);
  return object;
}

void Props::ThrowInField(std::string_view key, std::string_view problem) {
  throw ContentError(fmt::format("{}: {}", key, problem));
}

}  // namespace pebblor
