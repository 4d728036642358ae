#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace pebblor {

// The words of a command, taken one by one. Asking for what is not there throws DriveError.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool Empty() const { return m_rest.empty(); }
  bool StartsWithNumber() const;

  std::string_view Word();
  double Number();
  Vec2 Point();
  double LastNumber();
  // All that is left, blanks included.
  std::string_view Rest();

 private:
  std::string_view m_rest;
};

}  // namespace pebblor
