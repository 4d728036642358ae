/*
 * Lets the game play by itself from the loading screen, then reads the deeds noted in its diary
 * and checks them against the ones expected. A second stretch, begun with plenty of gold and
 * diamonds, must reach the mine and the second world, which the saved values confirm.
 */
#include <nlohmann/json.hpp>

#include "play/GameTest.h"

namespace pebblor {
namespace {

using testing::IsSupersetOf;

class PlayerTest : public GameTest {
 protected:
  // Each as "buy Site 2".
  std::vector<std::string> Deeds() {
    const std::string diary = Run("diary");
    std::vector<std::string> deeds;
    for (const std::string_view line : Split(diary, '\n')) {
      const auto entry = nlohmann::json::parse(line);
      deeds.push_back(entry["kind"].get<std::string>() + " " + entry["what"].get<std::string>());
    }
    return deeds;
  }
};

TEST_F(PlayerTest, PlaysFromTheLoadingScreenToTheSecondWorld) {
  Run("fps 20\n play 600");
  // The matcher ignores order and further deeds, so the player is free to choose its own sequence.
  EXPECT_THAT(Deeds(),
              IsSupersetOf({"finish Tutorial", "buy Machine ForkliftCount 2", "buy Sand TruckCount 2", "claim Missions",
                            "claim Normal order", "claim Research 1000", "claim Gift chest", "hire Bolo"}));

  // It takes over among open windows, with the earnings of a night waiting.
  Run("open SettingWindow\n open LanguageWindow\n away 30000\n diamonds 2000\n gold 1000000\n play 1500");
  EXPECT_THAT(Deeds(), IsSupersetOf({"buy MiningFactory", "buy World 2"}));
  EXPECT_EQ(Run("saved CurWorldID"), "2");
  EXPECT_EQ(Run("saved 1_MiningFactoryUnlock"), "1");
}

}  // namespace
}  // namespace pebblor
