/*
 * Starts the game from saves that hold impossible values and checks that it still plays within its
 * ranges. The first suite writes one junk value under a long list of keys before the model starts.
 * The second damages a single amount, lets a small piece of play add to it, and then relaunches to
 * see that what was written can be read again. In both, Save must run before the start, since the
 * model meets the damage while loading.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "framework/TimeMgr.h"
#include "model/ModelTest.h"
#include "model/SavedLimits.h"
#include "model/areas/StatRow.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/buildings/BuildingMgr.h"
#include "model/chests/ChestMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/orders/OrderMgr.h"
#include "platform/base/Format.h"

namespace pebblor {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Junk = std::variant<int, float, const char*>;

// The variant holds one alternative, so exactly one of the three branches runs, and the value goes
// through the setter of its own type. A key can therefore hold a type that its reader does not
// expect, such as text under a level.
void Save(const char* key, const Junk& value) {
  if (const int* whole = std::get_if<int>(&value)) LocalSave::SetInt(key, *whole);
  if (const float* real = std::get_if<float>(&value)) LocalSave::SetFloat(key, *real);
  if (const auto* text = std::get_if<const char*>(&value)) LocalSave::SetString(key, *text);
}

// Every key of the first world's economy holds the same junk.
class DamagedSaveTest : public ModelTest, public testing::WithParamInterface<Junk> {
 protected:
  // The test framework runs this before the test body, so the junk is in the save by the time
  // StartModel reads it. Levels, counts, dates and states all get the same value, so one that
  // suits some keys, such as 0, is still out of range for others, such as a level that starts at
  // 1.
  void SetUp() override {
    for (const char* key : {"CurWorldID",
                            "Diamond",
                            "GameCount",
                            "TutorialID",
                            "OfflineDate",
                            "1_Gold",
                            "1_MachineAreaLv",
                            "1_SandAreaLv",
                            "1_OfficeAreaLv",
                            "1_AutoAreaLv",
                            "1_MachineLv",
                            "1_ProductSpeed",
                            "1_ForkliftSpeed",
                            "1_ForkliftCount",
                            "1_TruckCount",
                            "1_RigSpeed",
                            "MiningFactory_1_MachineLv",
                            "1_MachineSandCount",
                            "1_Station_0_CurItemCount",
                            "1_AutoAreaSandCount",
                            "1_OrderState",
                            "1_OrderRarity",
                            "1_OrderTarget",
                            "1_OrderTargetTime",
                            "1_OrderRemainTime",
                            "1_OrderCurBrick",
                            "1_BuildingStep_0",
                            "MgrTutorialID",
                            "3005_MgrCardLv",
                            "3005_MgrCardCurPiece",
                            "1_3005_AssignPosID",
                            "1_All_MgrCardPosCount",
                            "1_Sand_MgrCardPosCount",
                            "1_Sand_1_AssignMgrCardID",
                            "FreeChestCount",
                            "DoubleLastDate",
                            "FreeMgrChestLastDate",
                            "1_1000_ResearchTime",
                            "1_MissionDataID_0",
                            "1_MissionType_0",
                            "1_CurMissiongState_0",
                            "1_MissionTarget_0",
                            "1_MissionCur_0",
                            "MissionState_1001",
                            "DoubleRvTime",
                            "REMOVE_AD_KEY",
                            "NO_AD_DAY_COUNT",
                            "SignInDay",
                            "LastSignedTime",
                            "CountMinute",
                            "FirstGameDate"}) {
      Save(key, GetParam());
    }
  }
};

TEST_P(DamagedSaveTest, TheGameStartsWithinItsRanges) {
  StartModel();
  StartPlay();
  // Sand and sales are put in so that the loaded figures are also calculated with, not just
  // loaded.
  MachineMgr::Instance().AddSand(30, true);
  OfficeMgr::Instance().Gain(6);
  Wait(2);

  EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 1);
  // One check covers both wallets, because an infinity or a NaN in either makes the sum not
  // finite.
  EXPECT_TRUE(std::isfinite(CurrencyMgr::Instance().GetCoin() + CurrencyMgr::Instance().Diamond()));
  for (const auto& type : kEnumerators<AreaType>) {
    const AreaInfo& area = *BaseAreaMgr::Of(type.value).CurInfo();
    EXPECT_THAT(area.AreaLv(), AllOf(Ge(1), Le(5)));
    EXPECT_THAT(area.GetAreaLvProgress(), AllOf(Ge(0), Le(1)));
    // The upper bound is each record's own top level, not a common one.
    for (const auto& record : area.Records()) EXPECT_THAT(record->Lv(), AllOf(Ge(1), Le(record->Row().TopLv())));
  }
  // The 30 units added above have to show, so a damaged count must not swallow them.
  EXPECT_GT(MachineMgr::Instance().CurInfo()->SandCount(), 0);
  EXPECT_THAT(AutoAreaMgr::Instance().CurInfo()->SandCount(), AllOf(Ge(0), Le(1e9f)));
  EXPECT_EQ(OrderMgr::Instance().CurOrder()->State(), OrderState::Idle);
  EXPECT_GT(OrderMgr::Instance().CurOrder()->Target(), 0);
  EXPECT_THAT(BuildingMgr::Instance().GetInfo(1, 0)->BuildingStep(), AllOf(Ge(0), Le(2)));
  // The saved position count is junk too. Taken literally, the largest int would ask for over two
  // billion positions, so the list has to stay within the number of cards there are.
  EXPECT_LE(ManagerCardMgr::Instance().GetWorldGroup(1)->PosList().size(), RefManagerCard::CacheMap().size());
  // The wait for new free chests is at most one day, whatever dates were saved.
  EXPECT_THAT(ChestMgr::Instance().GetRefreshTime(), AllOf(Ge(0), Le(86400)));
  EXPECT_EQ(MissionMgr::Instance().GetInfoList().at(0)->State(), MissionState::Doing);
}

// Seven values make seven runs: both ends of int, zero, an infinite float, and three texts, one
// that is no number and two at the ends of a 64-bit integer, beyond what an int holds.
INSTANTIATE_TEST_SUITE_P(Junk, DamagedSaveTest,
                         testing::ValuesIn(std::vector<Junk>{std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max(), 0,
                                                             std::numeric_limits<float>::infinity(), "NaN",
                                                             "-9223372036854775808", "9223372036854775807"}));

// One saved amount is damaged, and then play adds to it. What the game adds stays in range and what it writes reads
// back, so the damage costs at most the damaged value: the wallets are what they were before a relaunch, or empty for
// one below zero.
class DamagedAmountTest;

// One case of the second suite: what to save, what to do, and words for it. The fixture is only
// declared above, which is enough for a function that takes it by reference.
struct DamagedAmount {
  // The damaged value last, after what else the save holds for it.
  std::vector<std::pair<const char*, Junk>> saved;
  // Used only for printing the case, so it has to be kept in step with Play by hand.
  const char* play;
  // A plain function pointer, so the lambdas below cannot capture anything and reach the running
  // game through the fixture or the singletons.
  void (*Play)(DamagedAmountTest&);
};

// GoogleTest finds this by argument lookup and uses it to name the case in a failure, for example
// "OfflineSeconds 9223372036854775807, then an hour away, twice". It has to stay in the same
// namespace as DamagedAmount.
void PrintTo(const DamagedAmount& amount, std::ostream* out) {
  for (const auto& [key, value] : amount.saved) {
    *out << key << " ";
    // The generic lambda lets each alternative print as its own type.
    std::visit([out](auto junk) { *out << junk; }, value);
    *out << ", ";
  }
  *out << "then " << amount.play;
}

// The cases are functions outside the class and can call only its public members, so the using
// lines open up the helpers they need.
class DamagedAmountTest : public ModelTest, public testing::WithParamInterface<DamagedAmount> {
 public:
  using ModelTest::Away;
  using ModelTest::Relaunch;
  using ModelTest::Wait;

 protected:
  static double Gold() { return CurrencyMgr::Instance().GetCoin(); }
  static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
};

TEST_P(DamagedAmountTest, WhatPlayAddsStaysInRangeAndReadsBack) {
  for (const auto& [key, value] : GetParam().saved) Save(key, value);
  Start();
  // Drops what the start recorded, before the case plays.
  calls.clear();
  GetParam().Play(*this);

  const OfflineMgr& offline = OfflineMgr::Instance();
  // The bound holds on both sides, as a wallet may be below zero here. A NaN fails as well,
  // because it compares false with either end.
  for (const double amount : {Gold(), Diamonds(), offline.OwedGold()}) {
    EXPECT_THAT(amount, AllOf(Ge(-kMaxAmount), Le(kMaxAmount)));
  }
  EXPECT_THAT(offline.OwedSeconds(), AllOf(Ge(0), Le(kLastTimeStamp)));
  const std::int64_t now = TimeMgr::GetTimeStamp();
  // An absence of no length makes the game write its leaving date without adding time. That date
  // has to be the present one, even where the save began with the largest 64-bit number, and a
  // second either way allows for the clock ticking in between.
  Away(0);
  EXPECT_THAT(LocalSave::GetLong("OfflineDate"), AllOf(Ge(now - 1), Le(now + 1)));
  for (const char* key : {"1_Gold", "Diamond", "OfflineGold", "OfflineSeconds", "OfflineDate", "1_MissionCur_0"}) {
    const std::string text = SavedText(key);
    // Empty text is accepted, since not every case writes all of these keys. Whatever is there has
    // to parse as a number.
    EXPECT_TRUE(text.empty() || ParseDouble(text)) << key << " was saved as " << text;
  }

  // The figures are copied before Relaunch and the instance is asked for again afterwards, so
  // nothing relies on the earlier reference.
  const double gold = Gold();
  const double diamonds = Diamonds();
  const std::int64_t owed = offline.OwedSeconds();
  Relaunch();
  // A wallet below zero reads as empty.
  EXPECT_EQ(Gold(), std::max(gold, 0.0));
  EXPECT_EQ(Diamonds(), std::max(diamonds, 0.0));
  EXPECT_EQ(OfflineMgr::Instance().OwedSeconds(), owed);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, DamagedAmountTest,
    testing::Values(DamagedAmount{{{"OfflineSeconds", "9223372036854775807"}},
                                  "an hour away, twice",
                                  [](DamagedAmountTest& test) {
                                    // The saved seconds are already the largest 64-bit integer, so
                                    // plainly adding 3600 would overflow. The second absence adds
                                    // to whatever the first one left.
                                    test.Away(3600);
                                    test.Away(3600);
                                  }},
                    DamagedAmount{{{"OfflineGold", "1e308"}},
                                  "collected twice over, twice",
                                  [](DamagedAmountTest& test) {
                                    test.Away(3600);
                                    // Twice 1e308 is more than a double can hold, so unchecked
                                    // doubling would give infinity.
                                    OfflineMgr::Instance().Collect(2);
                                    // The damage is put back and loaded again, so the second
                                    // collection lands on a wallet that already holds the first.
                                    LocalSave::SetString("OfflineGold", "1e308");
                                    test.Relaunch();
                                    OfflineMgr::Instance().Collect(2);
                                  }},
                    DamagedAmount{{{"1_Gold", "1e308"}},
                                  "sales and more gold",
                                  [](DamagedAmountTest& test) {
                                    OfficeMgr::Instance().Gain(6);
                                    // Adds the largest allowed amount to a wallet that was loaded
                                    // from a figure far above it.
                                    CurrencyMgr::Instance().AddCoin(kMaxAmount);
                                    test.Wait(2);
                                  }},
                    DamagedAmount{{{"1_Gold", "-1e308"}},
                                  "a purchase",
                                  [](DamagedAmountTest&) { CurrencyMgr::Instance().AddCoin(-kMaxAmount); }},
                    DamagedAmount{{{"Diamond", "1e308"}},
                                  "more diamonds",
                                  [](DamagedAmountTest&) { CurrencyMgr::Instance().AddDiamond(kMaxAmount); }},
                    DamagedAmount{{{"OfflineDate", "9223372036854775807"}},
                                  "some play, then leaving",
                                  [](DamagedAmountTest& test) {
                                    // The saved date lies far in the future, so the time since
                                    // then would be negative. Playing and leaving has to put a
                                    // present date in its place.
                                    test.Wait(60);
                                    test.Away(10);
                                  }},
                    // A random mission to earn gold, whose figure and target are in range, and their sum is not.
                    DamagedAmount{{{"1_MissionType_0", static_cast<int>(MissionType::EarnCash)},
                                   {"1_CurMissiongState_0", static_cast<int>(MissionState::Doing)},
                                   {"1_MissionTarget_0", "1e308"},
                                   {"1_MissionCur_0", "9e307"}},
                                  "more gold",
                                  [](DamagedAmountTest&) { CurrencyMgr::Instance().AddCoin(kMaxAmount); }}));

}  // namespace
}  // namespace pebblor
