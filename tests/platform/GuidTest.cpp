/*
 * Checks the shape and repeatability of generated GUIDs, and MD5 against a known digest.
 */
#include <gmock/gmock.h>

#include "platform/base/Digest.h"
#include "platform/base/Guid.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

using GuidTest = EngineTest;

TEST_F(GuidTest, IsWellFormedAndFollowsTheSeed) {
  const std::string first = NewGuid();
  // The fixed 4 and the [89ab] are the version and variant marks of a random UUID.
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), first);
  // Restarting begins the seeded sequence again, so the first GUID returns.
  Restart();
  EXPECT_EQ(NewGuid(), first);
}

TEST(Digest, Md5OfAKnownText) {
  EXPECT_THAT(Md5("abc"), testing::ElementsAre(0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0, 0xd6, 0x96, 0x3f, 0x7d,
                                               0x28, 0xe1, 0x7f, 0x72));
}

}  // namespace
}  // namespace pebblor
