/*
 * Takes a command line apart by shortening a view of what is left. Each take goes through Rest,
 * which throws if nothing is there and leaves m_rest empty; Word and LastNumber then put back what
 * they did not use. The views point into the caller's text, which must outlive them.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <utility>

#include "drive/DriveError.h"
#include "platform/base/Format.h"

namespace pebblor {
namespace {

constexpr std::string_view kBlanks = " \t";

double ToNumber(std::string_view word) {
  const auto number = ParseDouble(word);
  if (!number) throw DriveError(Format("\"{0}\" is not a number", word));
  return *number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : m_rest(Trim(line)) {}

bool Arguments::StartsWithNumber() const {
  return ParseDouble(m_rest.substr(0, m_rest.find_first_of(kBlanks))).has_value();
}

std::string_view Arguments::Word() {
  const std::string_view rest = Rest();
  const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
  m_rest = Trim(rest.substr(end));
  return rest.substr(0, end);
}

double Arguments::Number() { return ToNumber(Word()); }

Vec2 Arguments::Point() {
  const double x = Number();
  return {x, Number()};
}

double Arguments::LastNumber() {
  const std::string_view rest = Rest();
  // Without a blank, find_last_of gives npos, and adding 1 wraps it to 0, so the whole text is the
  // number.
  const std::size_t start = rest.find_last_of(kBlanks) + 1;
  m_rest = Trim(rest.substr(0, start));
  return ToNumber(rest.substr(start));
}

std::string_view Arguments::Rest() {
  if (Empty()) throw DriveError("an argument is missing");
  return std::exchange(m_rest, {});
}

}  // namespace pebblor
