/*
 * Tests how JsonMgr combines a file's default values with those of a test group, and what it keeps
 * in the save between starts. Each Launch restarts the engine, puts in analytics that name the
 * wanted group, starts JsonMgr and hands it the file. It returns whether the callback of Init ran,
 * while `read` holds whether ReadyJson accepted the file, and the two can differ.
 */
#include <gmock/gmock.h>

#include "app/JsonMgr.h"
#include "framework/LocalSave.h"
#include "platform/outside/local/LocalAnalytics.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct NamesAGroup : LocalGameAnalytics {
  explicit NamesAGroup(std::string name) : group(std::move(name)) {}
  std::string RemoteConfigValue(const std::string& key) const override { return key == "JoinPanel" ? group : ""; }
  std::string group;
};

class JsonMgrTest : public EngineTest {
 protected:
  JsonMgrTest() { UseSaveFolder(); }

  // Whether the callback ran.
  bool Launch(std::string_view file, const std::string& remoteGroup = "B") {
    Restart();
    Registry::Put<GameAnalyticsService>(std::make_unique<NamesAGroup>(remoteGroup));
    m_settled = false;
    JsonMgr::Instance().Init([this] { m_settled = true; });
    read = JsonMgr::Instance().ReadyJson(file);
    return m_settled;
  }
  static std::string Group() { return LocalSave::GetString("JoinABTName"); }
  static float UnlockCost() { return JsonMgr::Instance().Info().unlock_cost_mul; }

  bool read = false;

 private:
  bool m_settled = false;
};

TEST_F(JsonMgrTest, ThePlayerJoinsTheRemoteGroupForGood) {
  const auto file = R"({"DefaultValues": {"unlock_cost_mul": 0.8},
                        "ABtests": {"A": {"unlock_cost_mul": 2}, "B": {"unlock_cost_mul": 0.50}}})";
  EXPECT_TRUE(Launch(file, "Unknown"));
  // The file has no group called Unknown, so none is saved and the default of 0.8 holds. The
  // player can still join at a later launch.
  EXPECT_EQ(Group(), "");
  EXPECT_EQ(UnlockCost(), 0.8f);
  // The first pass joins B. The second is offered A, but the saved group wins.
  for (const char* remoteGroup : {"B", "A"}) {
    EXPECT_TRUE(Launch(file, remoteGroup));
    EXPECT_EQ(Group(), "ABtests.B");
    // The save holds the number as the file spells it, 0.50 and not 0.5.
    EXPECT_EQ(LocalSave::GetString("DefaultValues.unlock_cost_mul_CurKey"), "0.50");
  }
  // B is gone from this file. The player still doesn't move to A, and the value falls back to the
  // default.
  EXPECT_TRUE(Launch(R"({"DefaultValues": {"unlock_cost_mul": 0.8}, "ABtests": {"A": {}}})", "A"));
  EXPECT_EQ(Group(), "ABtests.B");
  EXPECT_EQ(UnlockCost(), 0.8f);
}

TEST_F(JsonMgrTest, APlayerOutsideTheTestsStaysOutside) {
  EXPECT_FALSE(Launch(R"({"DefaultValues": {"AB_test_users": 0}, "ABTests": {"B": {}}})"));
  EXPECT_FALSE(Launch(R"({"DefaultValues": {"AB_test_users": 100}, "ABTests": {"B": {}}})"));
  EXPECT_EQ(Group(), "Null");
}

TEST_F(JsonMgrTest, BadValuesAreSkippedAndADamagedFileChangesNothing) {
  // The quoted 0.9 is still taken as a number, as the loop below confirms. The unusable "abc"
  // leaves AB_test_users at 100, and only the unknown key logs an error.
  EXPECT_FALSE(
      Launch(R"({"DefaultValues": {"unlock_cost_mul": "0.9", "AB_test_users": "abc", "panel_size": [1], "x": 1}})"));
  EXPECT_TRUE(read);
  EXPECT_EQ(JsonMgr::Instance().Info().AB_test_users, 100);
  EXPECT_THAT(TakeErrors(), ElementsAre("Can't find key: x"));

  for (const char* file : {R"({"DefaultValues": {"unlock_cost_mul": 3}, )", "[]", "7", ""}) {
    EXPECT_FALSE(Launch(file));
    EXPECT_FALSE(read);
    // The 0.9 is left from the first launch. The 3 in the cut-off file must not get through,
    // although it stands before the break.
    EXPECT_EQ(UnlockCost(), 0.9f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
  }
}

}  // namespace
}  // namespace pebblor
