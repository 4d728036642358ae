/*
 * Checks the areas of the game, whose stats have levels, prices and bonuses, and the tiers that
 * cap those levels. Most tests replace tables or write saved values first and then call Start, so
 * that the model loads with them. They then raise a stat through LvUp and compare its value, its
 * price, the saved entries and the messages sent. Keys beginning with 1_ belong to the first
 * world, and moving to world 2 shows what must not carry over.
 */
#include "model/ModelTest.h"
#include "model/areas/StatRow.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/areas/sand/SandMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AreasTest : public ModelTest {
 protected:
  static BaseDataInfo& Record(StatKey stat) {
    // The position of the alternative held by the StatKey is used as the AreaType, so both have to
    // be listed in the same order. The area must have a record for the stat, as the pointer is
    // dereferenced unchecked.
    return *BaseAreaMgr::Of(static_cast<AreaType>(stat.index())).GetData(stat);
  }

  // Prices that tell the columns apart, at levels 1 to 4.
  void UseFlatPrices() {
    const auto use = [this](const char* table, std::string text, const char* prices) {
      // The price is the same at each level, so the cost of a stat depends on the column it is
      // read from and not on its level.
      for (int lv = 1; lv <= 4; ++lv) text += fmt::format("\n{}|{}", lv, prices);
      UseTable(table, text);
    };
    use("machinelvcost", "Lv|ForkliftCapacity|ForkliftCount|Station1Capacity", "100|200|300");
    use("sandlvcost", "Lv|ExcavatorSpeed|ExcavatorCapacity|ExcavatorCount|TruckCount", "400|500|700|800");
    use("officelvcost", "Lv|BrickPrice|TruckSpeed|ForkliftSpeed", "900|1000|1100");
    use("autoarealvcost", "Lv|RigSpeed|RigCapacity", "1200|1300");
    use("miningfactorylvcost", "Lv|ProductSpeed|GemPrice|ExcavatorCount", "1400|1500|1600");
  }

  // Cards 1 to 4, one of each kind and all owned, with every skill at a hundredth of its number.
  void UseCardsWithEverySkill() {
    std::string skills = "Index|Skill|IconStr|Value|RarityMul|LvMul|Desc";
    std::string all;
    // Skill 5 is worth 0.05 and skill 17 is worth 0.17, so an effect seen in a test tells which
    // skill produced it. The loop ends at PriceCost, which must stay the last enumerator for the
    // cards to have them all.
    for (int skill = 1; skill <= static_cast<int>(ManagerCardSkill::PriceCost); ++skill) {
      skills += fmt::format("\n{0}|{0}||{1}|0|0|", skill, skill / 100.);
      all += fmt::format("{}{}", skill > 1 ? "," : "", skill);
    }
    std::string cards = "Index|Name|IconStr|ManagerCardType|Rarity|Skills|TargetCount|SpinGet|Prob";
    // The number of the card also serves as its ManagerCardType, which gives one card of each
    // kind.
    for (int card = 1; card <= 4; ++card) cards += fmt::format("\n{0}|||{0}|Common|{1}|0|0|0", card, all);
    UseTable("managercardskill", skills);
    UseTable("managercard", cards);
    for (int card = 1; card <= 4; ++card) {
      // Ownership and level are written to the save, so this has to happen before Start.
      LocalSave::SetBool(fmt::format("{}_MgrCardIsUnlock", card), true);
      LocalSave::SetInt(fmt::format("{}_MgrCardLv", card), 1);
    }
  }
};

TEST_F(AreasTest, ValuesPricesAndCardBonusesOfEveryStat) {
  struct Case {
    StatKey stat;
    const char* key;
    float value;
    double cost;
    // Fractions that the assigned cards add to the value and take off the cost.
    float bonus, discount;
  };
  // Values are those of level 4. Some costs are more than the bare column: StationCapacity costs
  // 600 where its column says 300, and the mining factory's ProductSpeed 2800 where it says 1400.
  const Case cases[] = {
      {MachineDataType::MachineLv, "1_MachineLv", 4, 210000, 0, 0},
      {MachineDataType::ProductSpeed, "1_ProductSpeed", 0.3f, 300, 0, 0},
      {MachineDataType::ForkliftCount, "1_ForkliftCount", 4, 200, 0, 0},
      {MachineDataType::ForkliftCapacity, "1_ForkliftCapacity", 9, 100, 0.05f, 0.07f},
      {MachineDataType::StationCapacity, "1_StationCapacity", 100, 600, 0.06f, 0.08f},
      {SandDataType::ExcavatorCount, "1_ExcavatorCount", 4, 700, 0, 0},
      {SandDataType::ExcavatorSpeed, "1_ExcavatorSpeed", 1.3f, 400, 0.01f, 0.03f},
      {SandDataType::ExcavatorCapacity, "1_ExcavatorCapacity", 39, 500, 0.02f, 0.04f},
      {SandDataType::TruckCount, "1_TruckCount", 4, 800, 0, 0},
      {OfficeDataType::TruckSpeed, "1_TruckSpeed", 0.015f, 1000, 0.27f, 0},
      {OfficeDataType::BrickPrice, "1_BrickPrice", 6, 900, 0.17f, 0.18f},
      {OfficeDataType::ForkliftSpeed, "1_ForkliftSpeed", 0.015f, 1100, 0.28f, 0},
      {AutoAreaDataType::RigSpeed, "1_RigSpeed", 1.3f, 1200, 0.01f, 0.04f},
      {AutoAreaDataType::RigCapacity, "1_RigCapacity", 39, 1300, 0.02f, 0.03f},
      {MiningFactoryType::MachineLv, "MiningFactory_1_MachineLv", 4, 336000, 0, 0},
      {MiningFactoryType::ProductSpeed, "MiningFactory_1_ProductSpeed", 0.4f, 2800, 0, 0},
      {MiningFactoryType::MinePrice, "MiningFactory_1_MinePrice", 13, 3000, 0, 0},
      {MiningFactoryType::ExcavatorCount, "MiningFactory_1_ExcavatorCount", 4, 3200, 0, 0},
  };
  UseFlatPrices();
  UseCardsWithEverySkill();
  for (const Case& c : cases) LocalSave::SetInt(c.key, 4);
  Start();
  // No card is assigned yet, so this pass pins down the plain values and costs, although the cards
  // are owned.
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Record(c.stat).GetValue(), c.value) << c.key;
    EXPECT_EQ(Record(c.stat).GetCost(), c.cost) << c.key;
  }

  for (int card = 1; card <= 4; ++card) ManagerCardMgr::Instance().Assign(card, card, 1);
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Record(c.stat).GetValue(false), c.value) << c.key;
    // ForkliftCapacity, for example, goes from 9 to 9.45 with its bonus of 0.05, while its price
    // falls from 100 to 93 with the discount of 0.07. GetValue(false) leaves the bonus out.
    EXPECT_FLOAT_EQ(Record(c.stat).GetValue(), c.value * (1 + c.bonus)) << c.key;
    EXPECT_FLOAT_EQ(Record(c.stat).SkillEffect(), c.bonus) << c.key;
    EXPECT_NEAR(Record(c.stat).GetCost(), c.cost * (1 - c.discount), 0.01) << c.key;
  }
  // The cards carry this skill too, but it must not count in the machine area.
  EXPECT_EQ(MachineMgr::Instance().CurInfo()->GetMgrSkillEffect(ManagerCardSkill::PriceCost), 0);

  // Neither the cards assigned so far nor the levels saved for the first world apply here, so the
  // bonus is gone and MachineLv is cheap again.
  EnterWorld(2);
  EXPECT_EQ(Record(OfficeDataType::BrickPrice).SkillEffect(), 0);
  EXPECT_EQ(Record(MiningFactoryType::MachineLv).GetCost(), 10000);
}

TEST_F(AreasTest, ClaimedResearchRaisesItsStatInItsWorld) {
  struct Case {
    StatKey stat;
    const char* area;
    ResearchSkillType skill;
  };
  const Case cases[] = {
      {MachineDataType::ProductSpeed, "Factory", ResearchSkillType::ProductSpeed},
      {MachineDataType::ForkliftCapacity, "Factory", ResearchSkillType::ForkliftCapacity},
      {OfficeDataType::ForkliftSpeed, "Factory", ResearchSkillType::ForkliftSpeed},
      {OfficeDataType::TruckSpeed, "Sand", ResearchSkillType::TruckSpeed},
      {SandDataType::ExcavatorSpeed, "Sand", ResearchSkillType::ExcavatorSpeed},
      {SandDataType::ExcavatorCapacity, "Sand", ResearchSkillType::ExcavatorCapacity},
      {AutoAreaDataType::RigSpeed, "Sand", ResearchSkillType::AutoAreaSpeed},
      {AutoAreaDataType::RigCapacity, "Sand", ResearchSkillType::AutoAreaCapacity},
  };
  // Research n gives n times 10%.
  std::string table =
      "Index|ResearchArea|ResearchType|Step|Profit|Time|Conditions|ResearchSkills|IconStr|Title|Title2|Desc";
  for (int n = 1; n <= std::ssize(cases); ++n) {
    // The number followed by a zero is the profit in percent: row 3 has 30 and must multiply its
    // stat by 1.3. As the rows differ, a stat that picked up another's research would show a wrong
    // factor.
    table +=
        fmt::format("\n{0}|{1}|DigSand|1|{0}0|60|0|{2}", n, cases[n - 1].area, static_cast<int>(cases[n - 1].skill));
  }
  UseTable("research", table);
  // Marks the research as claimed in the first world, before Start loads it.
  for (int n = 1; n <= std::ssize(cases); ++n) LocalSave::SetBool(fmt::format("1_{}_ResearchUnlock", n), true);
  Start();

  for (int n = 1; n <= std::ssize(cases); ++n) {
    BaseDataInfo& record = Record(cases[n - 1].stat);
    record.LvUp(true, false);
    // Comparing with the value without bonuses keeps the test independent of the level the stat is
    // at.
    EXPECT_FLOAT_EQ(record.GetValue(), record.GetValue(false) * (1 + static_cast<float>(n) / 10)) << n;
  }
  EnterWorld(2);
  // Back to the plain value, since the research was claimed in the other world.
  EXPECT_EQ(Record(SandDataType::ExcavatorSpeed).GetValue(), 1);
}

TEST_F(AreasTest, ALevelIsPaidSavedAndAnnouncedInOrder) {
  UseFlatPrices();
  LocalSave::SetString("1_Gold", "1000");
  // One of these entries exists before the start and the other does not: the missing one is
  // created with 1, while the 7 must not be overwritten.
  LocalSave::SetString("TruckSpeed_1", "7");
  Start();
  EXPECT_EQ(LocalSave::GetString("MachineCapacity_1"), "1");
  EXPECT_EQ(LocalSave::GetString("TruckSpeed_1"), "7");

  Hear({SendType::GoldChange, SendType::MachineUpgrade, SendType::MissionValueAdd, SendType::MachineUpgradeEffect});
  BaseDataInfo& capacity = Record(MachineDataType::StationCapacity);
  ASSERT_TRUE(capacity.CanUpgrade());
  // The first argument makes the level free, the second adds the effect that follows an upgrade.
  // Here the level is paid for: 1000 gold less 600 leaves 400.
  capacity.LvUp(false, true);
  // The order is part of the contract: the gold has changed before the upgrade is announced, and
  // the effect comes last.
  EXPECT_THAT(TakeHeard(), ElementsAre(SendType::GoldChange, SendType::MissionValueAdd, SendType::MachineUpgrade,
                                       SendType::MissionValueAdd, SendType::MachineUpgradeEffect));
  EXPECT_EQ(LocalSave::GetInt("1_StationCapacity"), 2);
  EXPECT_EQ(SavedText("MachineCapacity_1"), "2");
  EXPECT_EQ(SavedText("1_Gold"), "400");
  // The 400 left do not cover another 600.
  EXPECT_FALSE(capacity.CanUpgrade());
  // The station must have taken over the capacity of level 2 already, without a reload.
  EXPECT_EQ(MachineMgr::Instance().CurInfo()->GetStation(0)->MaxCount(), 60);

  capacity.LvUp(true, false);
  // Free and without the effect: neither GoldChange nor MachineUpgradeEffect is sent.
  EXPECT_THAT(heard, ElementsAre(SendType::MachineUpgrade, SendType::MissionValueAdd));
}

TEST_F(AreasTest, TheCameraVisitsANewVehicleIfThereIsOne) {
  Start();
  Hear({SendType::SandUpgradeEffect});
  Record(SandDataType::TruckCount).LvUp(true, true);
  // Split into two waits because the visit has two halves: the camera goes to the new truck first,
  // and only later lets go of it and shows the effect there.
  Wait(0.4f);
  EXPECT_THAT(TakeCalls(), ElementsAre("OpenRateWindow", "LookAtTarget LastTruck 4", "CloseUpgradeWindow Sand"));
  Wait(0.2f);
  EXPECT_THAT(TakeCalls(), ElementsAre("LookAtTarget None 4", "SpawnFx LastTruck"));

  // Without a vehicle on the stage there is nothing to visit, so no camera call may follow.
  stage->hasVehicles = false;
  Record(SandDataType::ExcavatorCount).LvUp(true, true);
  Wait(1);
  EXPECT_THAT(calls, IsEmpty());
  // The record has not been emptied since Hear, so this covers both upgrades.
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AreasTest, TiersRaiseTheCapsOnceEveryStatHasReachedThem) {
  // The third row names RigSpeed again and gets no record of its own, which leaves two.
  // RigCapacity starts at its first cap of 2, so in the first tier just the speed has levels to
  // gain.
  UseTable("autoarea",
           "Index|AutoAreaDataType|DefaultLv|MaxLv|IconStr|Desc\n"
           "1|RigSpeed|1|3,x,5\n2|RigCapacity|2|2,4,6,8,10\n3|RigSpeed|9|9");
  Start();
  AreaInfo& area = *AutoAreaMgr::Instance().CurInfo();
  BaseDataInfo& speed = Record(AutoAreaDataType::RigSpeed);
  ASSERT_EQ(area.Records().size(), 2u);

  speed.LvUp(true, false);
  // Speed has gone from 1 to 2 on its way to 3, which is one step of two; RigCapacity has none to
  // add.
  EXPECT_EQ(area.GetAreaLvProgress(), 0.5f);
  EXPECT_FALSE(AutoAreaMgr::Instance().CanUpgrade());
  speed.LvUp(true, false);
  // Already at the cap of 3, so this call changes nothing.
  speed.LvUp(true, false);
  EXPECT_EQ(speed.Lv(), 3);
  EXPECT_TRUE(AutoAreaMgr::Instance().CanUpgrade());

  AreaType raised{};
  listeners.Add(SendType::AreaLvUp, [&](AreaType type) { raised = type; });
  area.UpgradeArea();
  EXPECT_EQ(raised, AreaType::AutoArea);
  EXPECT_EQ(LocalSave::GetInt("1_AutoAreaLv"), 2);
  // Progress is counted anew in each tier, from the caps just reached towards the next ones.
  EXPECT_EQ(area.GetAreaLvProgress(), 0);
  // Goes ahead although the new caps have not been reached; asking CanUpgrade first is up to the
  // caller.
  area.UpgradeArea();
  // In the third tier the speed is capped at 5, the last number of its list, and RigCapacity at 6,
  // the third of its own.
  EXPECT_EQ(speed.MaxLv(), 5);
  EXPECT_EQ(Record(AutoAreaDataType::RigCapacity).MaxLv(), 6);
}

TEST_F(AreasTest, ALevelWithoutACostRowIsNotForSale) {
  // Only level 1 has a price. The free upgrade leads to level 2, where the missing row makes the
  // stat count as finished instead of free of charge, and the gap is logged.
  UseTable("officelvcost", "Lv|BrickPrice|TruckSpeed|ForkliftSpeed\n1|5|5|5");
  Start();
  Record(OfficeDataType::BrickPrice).LvUp(true, false);
  EXPECT_TRUE(Record(OfficeDataType::BrickPrice).IsMax());
  EXPECT_THAT(TakeErrors(), ElementsAre("error RefOfficeLvCost key:2"));
}

TEST_F(AreasTest, TheShippedTablesPriceEveryLevelOfEveryTier) {
  // No table is replaced here, so this test runs on the real data and fails when a price row is
  // missing or does not rise.
  Start();
  for (const auto& [name, type] : kEnumerators<AreaType>) {
    SCOPED_TRACE(name);
    AreaInfo& area = *BaseAreaMgr::Of(type).CurInfo();
    for (int tier = 1; tier <= AreaInfo::kMaxAreaLv; ++tier) {
      for (const auto& record : area.Records()) {
        while (!record->IsMax()) {
          const double paid = record->GetCost();
          record->LvUp(true, false);
          // Also checked after the step that reaches a cap, so prices must keep rising across the
          // border between two tiers.
          EXPECT_GT(record->GetCost(), paid);
        }
      }
      EXPECT_EQ(area.GetAreaLvProgress(), 1);
      // In the last tier there is nothing left to raise, and the caps must then equal the top
      // level of each row, as checked below.
      if (area.CanUpgradeArea()) area.UpgradeArea();
    }
    for (const auto& record : area.Records()) EXPECT_EQ(record->Lv(), record->Row().TopLv());
    EXPECT_FALSE(BaseAreaMgr::Of(type).CanUpgrade());
  }
  for (const char* key : {"1_MachineAreaLv", "1_SandAreaLv", "1_OfficeAreaLv"}) EXPECT_EQ(LocalSave::GetInt(key), 5);
}

TEST_F(AreasTest, ResearchAndBoostsRefreshOnlyTheAreasTheyConcern) {
  Start();
  using enum SendType;
  Hear({MachineUpgrade, SandUpgrade, OfficeUpgrade, AutoAreaUpgrade, MiningFactoryUpgrade});
  Send::SendMsg(ResearchUnlock, ResearchArea::Factory);
  // The office appears for both kinds of research, because its ForkliftSpeed belongs to Factory
  // and its TruckSpeed to Sand. The mining factory is listened for as well but must stay silent.
  EXPECT_THAT(TakeHeard(), ElementsAre(OfficeUpgrade, MachineUpgrade));
  Send::SendMsg(ResearchUnlock, ResearchArea::Sand);
  EXPECT_THAT(TakeHeard(), ElementsAre(SandUpgrade, OfficeUpgrade, AutoAreaUpgrade));

  Send::SendMsg(ADUpUse, ADUpType::TruckUp, true);
  EXPECT_THAT(TakeHeard(), ElementsAre(OfficeUpgrade));
  EXPECT_TRUE(OfficeMgr::Instance().TruckSpeedUp());
  EXPECT_FALSE(SandMgr::Instance().ExcavatorSpeedUp());
  // Ends the truck boost before the next one starts, so the checks below show that each flag
  // follows its own type.
  Send::SendMsg(ADUpUse, ADUpType::TruckUp, false);
  Send::SendMsg(ADUpUse, ADUpType::ForkliftUp, true);
  EXPECT_FALSE(OfficeMgr::Instance().TruckSpeedUp());
  EXPECT_TRUE(MachineMgr::Instance().ForkliftSpeedUp());
}

}  // namespace
}  // namespace pebblor
