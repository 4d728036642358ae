#pragma once

#include <stdexcept>

namespace pebblor {

// Why a command could not be carried out.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pebblor
