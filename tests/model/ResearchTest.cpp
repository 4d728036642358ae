
/*
 * Runs two linked research rows from start to claim, and checks their state, cost and bonus. SetUp
 * replaces the table before Start, because UseTable restarts the engine. Time is moved through
 * Away, since research runs on the wall clock.
 */
#include "model/ModelTest.h"
#include "model/currency/CurrencyMgr.h"
#include "model/research/ResearchMgr.h"

namespace pebblor {
namespace {

class ResearchTest : public ModelTest {
 protected:
  void SetUp() override {
    // Row 2 needs row 1, and both give skill 205, while only row 1 gives 202.
    UseTable("research",
             "Index|ResearchArea|ResearchType|Step|Profit|Time|Conditions|ResearchSkills|IconStr|Title|Title2|Desc\n"
             "1|Sand|DigSand|3|10|125|0|205,202|i|t|t|d\n"
             "2|Sand|DigSand|4|15|60|1|205|i|t|t|d");
    Start();
  }
  static ResearchInfo& Research(int index) { return *ResearchMgr::Instance().GetInfo(1, index); }
  static float Profit(ResearchSkillType skill, int world = 1) {
    return ResearchMgr::Instance().GetProfit(world, ResearchArea::Sand, skill);
  }
};

TEST_F(ResearchTest, RunsOnTheWallClockAndPaysOnceClaimed) {
  CurrencyMgr::Instance().AddCoin(1000);
  Research(1).StartResearch();
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 700);
  Relaunch();
  EXPECT_EQ(Research(1).State(), ResearchState::Researching);
  EXPECT_EQ(Research(2).State(), ResearchState::Lock);

  Hear({SendType::ResearchComplete, SendType::ResearchUnlock});
  Away(125);
  Wait(3);
  // The time is up, but no bonus counts until Unlock claims it.
  EXPECT_EQ(Profit(ResearchSkillType::ExcavatorSpeed), 0);
  Research(1).Unlock();
  EXPECT_THAT(TakeHeard(), testing::ElementsAre(SendType::ResearchComplete, SendType::ResearchUnlock));
  EXPECT_EQ(SavedText("1_1_ResearchUnlock"), "1");
  EXPECT_EQ(Research(1).Group().CurResearch(), nullptr);
  EXPECT_EQ(Research(2).State(), ResearchState::CanUnlock);

  Research(2).Unlock();
  // The two rows add up, 10 + 15, and a speed is read as a percentage; the load time below stays a
  // plain 10.
  EXPECT_FLOAT_EQ(Profit(ResearchSkillType::ExcavatorSpeed), 0.25f);
  EXPECT_EQ(Profit(ResearchSkillType::TruckLoadTime), 10);
  EXPECT_EQ(Profit(ResearchSkillType::ExcavatorSpeed, 2), 0);
}

TEST_F(ResearchTest, ASkipCostsFourDiamondsAMinuteBegunAndNeverPays) {
  Research(1).StartResearch();
  // With 125 s left, three minutes are begun: 12 diamonds. A clock set back a year adds nothing to
  // that. Exactly 60 s left still cost 8, and 59 s cost 4.
  for (const auto& [seconds, cost] : {std::pair{0, 12}, {-31'536'000, 12}, {31'536'000 + 65, 8}, {1, 4}}) {
    Away(seconds);
    EXPECT_EQ(Research(1).GetSkipCost(), cost) << seconds;
  }
  Research(1).ReduceTime();
  CurrencyMgr::Instance().SetDiamond(10);
  // The price stays at 4 even after ReduceTime.
  Research(1).Skip();
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 6);
  EXPECT_TRUE(Research(1).IsUnlock());
}

}  // namespace
}  // namespace pebblor
