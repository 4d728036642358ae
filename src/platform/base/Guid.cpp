#include "platform/base/Guid.h"

#include <uuid/uuid.h>

#include "platform/core/Random.h"

namespace pebblor {

std::string NewGuid() {
  uuid_t bytes;
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(Random::Range(0, 256));
  // The bits that name the version and the variant.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  char text[UUID_STR_LEN];
  uuid_unparse_lower(bytes, text);
  return text;
}

}  // namespace pebblor
