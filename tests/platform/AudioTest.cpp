/*
 * Loads and plays the same sounds with SDL's dummy driver and with a driver that does not exist,
 * where calls must still work and one log line tells of the silence.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, PlaysEverySoundWithADeviceAndIsSilentWithout) {
  for (const std::string driver : {"dummy", "missing"}) {
    // Set before OpenDevice, since SDL picks its driver when audio is initialised.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    log.clear();
    Audio audio;
    audio.OpenDevice();
    for (const std::string name : {"click", "coinGet", "cost", "up"}) {
      const AudioClip* clip = audio.LoadClip("Sound/" + name);
      ASSERT_TRUE(clip) << name;
      audio.PlayEffect(*clip);
      audio.PlayLoop(clip);
      audio.SetPaused(true);
      audio.SetPaused(false);
    }
    EXPECT_FALSE(audio.LoadClip("Sound/none"));
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("silent")).Times(driver == "missing" ? 1 : 0));
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace pebblor
