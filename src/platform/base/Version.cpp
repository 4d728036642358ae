/*
 * Hands out the PEBBLOR_VERSION macro, which the build must define as a string.
 */
#include "platform/base/Version.h"

namespace pebblor {

const char* AppVersion() { return PEBBLOR_VERSION; }

}  // namespace pebblor
