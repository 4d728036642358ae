/*
 * Hashes bytes with MD5 in one pass; empty input skips the update, since an empty view may carry a
 * null pointer.
 */
#include "platform/base/Digest.h"

#include <md5.h>

namespace pebblor {

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
  std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest;
  MD5_CTX context;
  MD5Init(&context);
  if (!bytes.empty()) MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  MD5Final(digest.data(), &context);
  return digest;
}

}  // namespace pebblor
