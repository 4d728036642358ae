/*
 * Checks the game's own tables for mistakes that no single row shows: cards, chests, research,
 * sites and missions that could not be finished, drawn or applied together. No table is replaced,
 * so a change to the data can fail here without a change to the code. Some tests read rows alone,
 * while others push the model to its highest levels and compare the outcome with the rows.
 * SCOPED_TRACE and the streamed ids tell which row failed.
 */
#include <map>
#include <set>

#include "model/ModelTest.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/areas/sand/SandMgr.h"
#include "model/buildings/RefSite.h"
#include "model/chests/RefChest.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/research/ResearchMgr.h"

namespace pebblor {
namespace {

class ProgressTablesTest : public ModelTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(ProgressTablesTest, CardsCoverEverySkillAndChestsLeaveAPieceForTheirLastCard) {
  std::set<ManagerCardSkill> skills;
  int epics = 0;
  for (const ManagerCardInfo* card : ManagerCardMgr::Instance().GetUnlockList(false)) {
    // A skill in the card's row that has no row of its own would leave the resolved list shorter.
    EXPECT_EQ(card->SkillList().size(), card->RefCard().skills.size());
    for (const RefManagerCardSkill* row : card->SkillList()) skills.insert(row->skill);
    epics += card->RefCard().rarity == ManagerCardRarity::Epic;
  }
  EXPECT_GE(RefManagerCard::CacheMap().size(), 24u);
  EXPECT_GE(epics, 6);
  // All skills but one enumerator must be found on some card.
  EXPECT_EQ(skills.size(), kEnumerators<ManagerCardSkill>.size() - 1);

  // For each rarity, how many cards a chest holds and how far the pieces of one card may stray
  // from an equal share. A chest with a rarity that is not listed here makes at() throw.
  const std::map<ChestRarity, std::pair<int, int>> cardsAndSpread{{ChestRarity::Free, {2, 2}},
                                                                  {ChestRarity::Rare, {2, 3}},
                                                                  {ChestRarity::Epic, {3, 5}},
                                                                  {ChestRarity::Legendary, {7, 10}},
                                                                  {ChestRarity::FreeMgr, {1, 0}}};
  for (const RefChest& chest : RefChest::Rows()) {
    const auto [cards, spread] = cardsAndSpread.at(chest.chestRarity);
    const int share = chest.cardCount / chest.mgrCount;
    // Keeps the smallest draw, share - spread, above zero.
    EXPECT_GT(share, spread);
    // The worst case is that all cards but the last draw the most. An Epic chest of 33 pieces for
    // 3 cards has a share of 11, so two cards take at most 2 * (11 + 5) = 32 and one piece is
    // left.
    EXPECT_GT(chest.cardCount, (cards - 1) * (share + spread));
  }
}

TEST_F(ProgressTablesTest, ResearchTreesCanBeDrawnAndEveryRowGivesABonusThatItsAreaApplies) {
  // The skills that may stand first in a row of the area; a bonus outside its area's set would
  // have no effect.
  const std::map<ResearchArea, std::set<int>> applied{{ResearchArea::Factory, {101, 103, 104, 105, 106, 107}},
                                                      {ResearchArea::Sand, {201, 202, 204, 205, 206, 301, 302, 303}}};
  std::map<ResearchArea, int> rowsInArea;
  std::map<std::pair<ResearchArea, int>, int> rowsInStep;
  for (const RefResearch& row : RefResearch::Rows()) {
    SCOPED_TRACE(row.index);
    ++rowsInArea[row.researchArea];
    // Counts this row before comparing, so a step may hold three rows at most.
    EXPECT_LE(++rowsInStep[std::pair(row.researchArea, row.step)], 3);
    EXPECT_GT(row.profit, 0);
    EXPECT_TRUE(applied.at(row.researchArea).contains(row.researchSkills.at(0)));
    for (const ResearchInfo* condition : ResearchMgr::Instance().GetInfo(1, row.index)->ConditionsList()) {
      EXPECT_EQ(condition->Ref().researchArea, row.researchArea);
      // A condition lies exactly one step earlier, so no row can wait for itself or for a later
      // one.
      EXPECT_EQ(condition->Ref().step, row.step - 1);
    }
  }
  for (const auto& area : kEnumerators<ResearchArea>) EXPECT_GE(rowsInArea[area.value], 14);
  for (const int look : {1003, 1006, 1011, 1012, 2000, 2011, 2013}) EXPECT_TRUE(RefResearch::Find(look)) << look;
}

TEST_F(ProgressTablesTest, WithEverythingAtItsBestNothingIsFreeOrInstant) {
  using Skill = ManagerCardSkill;
  ManagerCardMgr& cards = ManagerCardMgr::Instance();
  for (ManagerCardInfo* card : cards.GetUnlockList(false)) {
    // Enough pieces for a card to reach its highest level at once.
    card->AddPiece(1'000'000);
    EXPECT_EQ(card->Lv(), ManagerCardInfo::kMaxLv);
    card->Assign(1, 1);
  }
  for (const RefResearch& row : RefResearch::Rows()) ResearchMgr::Instance().GetInfo(1, row.index)->Unlock();
  // Fixes the manager and world 1, which leaves the area and the skill to pass.
  const auto research = std::bind_front(&ResearchMgr::GetProfit, &ResearchMgr::Instance(), 1);

  for (const auto& type : kEnumerators<ManagerCardType>) {
    for (const Skill discount : {Skill::SpeedCost, Skill::CapacityCost, Skill::ForkliftCapacityCost,
                                 Skill::MachineCapacityCost, Skill::PriceCost}) {
      // A discount of 1 would take off the whole price.
      EXPECT_LT(cards.GetSkillEffect(type.value, discount), 1) << EnumName(discount);
    }
  }
  EXPECT_LT(research(ResearchArea::Factory, ResearchSkillType::ForkliftLoadTime), 3);
  // These two are judged by their sum, as each could stay below the limit while both together pass
  // it.
  EXPECT_LT(research(ResearchArea::Sand, ResearchSkillType::TruckLoadTime) +
                research(ResearchArea::Sand, ResearchSkillType::ExcavatorUnloadTime),
            4);
  // Order targets scale with this share, so 0 would ask for no bricks.
  for (const RefSite& row : RefSite::Rows()) EXPECT_GT(row.orderShare, 0) << "site " << row.site;

  // Far beyond the last level. It goes straight into the save, so the model sees it only after
  // Relaunch, and must then treat it as the maximum.
  LocalSave::SetInt("1_ForkliftSpeed", 1'000'000);
  LocalSave::SetInt("1_OfficeAreaLv", 5);
  Relaunch();
  const BaseDataInfo& speed = *OfficeMgr::Instance().GetData(OfficeDataType::ForkliftSpeed);
  EXPECT_TRUE(speed.IsMax());
  EXPECT_LT(speed.GetValue(true), 1);
}

TEST_F(ProgressTablesTest, FixedMissionsCanAlwaysBeFinished) {
  std::map<int, int> rowsInWorld;
  std::map<MissionType, MissionMethod> methods;
  for (const RefMission& row : RefMission::Rows()) {
    SCOPED_TRACE(row.missionId);
    // Missions come in threes in row order: rows 0 to 2 of a world are group 0, and rows 9 to 11
    // are group 3.
    const int group = rowsInWorld[row.factorId]++ / 3;
    // The first row of a type sets its method, and later rows of that type must agree with it.
    EXPECT_EQ(methods.try_emplace(row.missionType, row.missionMethod).first->second, row.missionMethod);
    EXPECT_GT(row.condition, 0);
    // Free manager chests begin after three groups, and a finished world has nothing to spend on.
    EXPECT_TRUE(row.missionType != MissionType::OpenChest || group >= 3);
    EXPECT_TRUE(row.missionType != MissionType::SpendCash || group == 0);
  }
  for (const int world : {1, 2, 3}) EXPECT_GE(rowsInWorld[world], 18);

  // The area levels are raised before the stats are bought, and Relaunch makes the model read
  // them.
  for (const char* tier : {"1_MachineAreaLv", "1_SandAreaLv", "1_OfficeAreaLv"}) LocalSave::SetInt(tier, 5);
  Relaunch();
  for (const BaseAreaMgr* area :
       std::array<BaseAreaMgr*, 3>{&MachineMgr::Instance(), &SandMgr::Instance(), &OfficeMgr::Instance()}) {
    const auto buyAll = [area](const auto& stats) {
      for (const auto& stat : stats) {
        // Each area is asked for the stats of all three, and gives null for those it does not
        // have.
        BaseDataInfo* data = area->GetData(stat.value);
        while (data && !data->IsMax()) data->LvUp(true, false);
      }
    };
    buyAll(kEnumerators<MachineDataType>);
    buyAll(kEnumerators<SandDataType>);
    buyAll(kEnumerators<OfficeDataType>);
  }
  for (const RefMission& row : RefMission::Rows()) {
    if (!MissionMgr::HasTargetArea(row.missionType)) continue;
    // The record now holds the most that world 1 can reach by upgrades, so a condition above it
    // could not be met.
    EXPECT_LE(row.condition, LocalSave::GetDouble(MissionMgr::GetRecordKey(row.missionType, 1))) << row.missionId;
  }
}

}  // namespace
}  // namespace pebblor
