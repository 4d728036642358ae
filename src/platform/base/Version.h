#pragma once

namespace pebblor {

// The application's version, as "major.minor.patch".
const char* AppVersion();

}  // namespace pebblor
