/*
 * Maps each stat to its formula, its price function and the skills, research, mission, tutorial
 * step and vehicle tied to it. RuleOf picks the Rule overload by the enum held in the key, and
 * BaseDataInfo keeps the result. Value and price functions both take the present level, and the
 * price is that of the next one. A price of 0 has a meaning of its own: BaseDataInfo::IsMax takes
 * it as the end of the levels. Bonuses, discounts and world multipliers are applied later, by
 * BaseDataInfo.
 */
#include "model/areas/StatRule.h"

#include "model/areas/autoarea/RefAutoArea.h"
#include "model/areas/machine/RefMachine.h"
#include "model/areas/mining/RefMiningFactory.h"
#include "model/areas/office/RefOffice.h"
#include "model/areas/sand/RefSand.h"

namespace pebblor {
namespace {

using Skill = ManagerCardSkill;
using Research = ResearchSkillType;

// Values. They are worked out in single precision, step by step as written, because their readers truncate.

float Level(int lv) { return static_cast<float>(lv); }
// Counts the levels above the first, so formulas built on it give their base at level 1.
float Upgrades(int lv) { return static_cast<float>(lv - 1); }
// It is 0 at level 1, and since GetValue multiplies, research adds nothing before level 2.
float ProductSpeedBonus(int lv) { return Upgrades(lv) * 0.1f; }
// Level 1 carries 6, and each level adds 1: (1 * 0.5 + 3) * 2 = 7 at level 2.
float ForkliftLoad(int lv) { return (Upgrades(lv) * 0.5f + 3) * 2; }
// Counts from the level itself: 40 at level 1, 60 at level 2.
float StationSize(int lv) { return Level(lv) * 20 + 20; }
// A multiplier rather than a bonus: 1 at level 1, about 1.5 at level 6. Sand and the auto area
// share it, so a change here moves both.
float DigSpeed(int lv) { return Upgrades(lv) * 0.1f + 1; }
// Level 1 digs 30, and each level adds 3. The auto area uses this as well.
float DigLoad(int lv) { return (Upgrades(lv) * 1.5f + 15) * 2; }
// A fraction that starts at 0 and reaches about 0.1 at level 21. Cards and research multiply it,
// so they too have no effect at level 1.
float DriveSpeedBonus(int lv) { return Upgrades(lv) * 0.005f; }
// Rises at every second level.
float BrickPrice(int lv) { return Level((lv + 9) / 2); }
// Unlike ProductSpeedBonus it counts from the level itself, so level 1 already gives 0.1.
float GemSpeedBonus(int lv) { return Level(lv) * 0.1f; }
float GemPrice(int lv) { return Level(lv + 9); }

// Prices.

template <class CostRow>
double ReadPrice(double CostRow::*column, int lv) {
  // A level without a row costs 0, so a stat also ends where its cost table does, even below the
  // tier's cap.
  const CostRow* row = CostRow::GetRef(lv);
  return row ? row->*column : 0;
}

// Turns a cost column and a multiplier into a function of the level alone, the shape that a rule's
// price needs. ReadPrice deduces the row type from the column, so callers name only the column.
template <auto Column, int Times = 1>
double Price(int lv) {
  return ReadPrice(Column, lv) * Times;
}

// Level 1 gives 15,000 and level 2 gives 80,000. The decimal point makes the product a double, so
// it cannot overflow an int.
double ProductionLinePrice(int lv) { return lv * 65'000. - 50'000; }
// The table row serves only to tell whether the level exists; the amount comes from the formula.
double MachineLvPrice(int lv) { return RefMachineLvCost::GetRef(lv) ? ProductionLinePrice(lv) : 0; }

constexpr int kMiningMarkup = 2;

// Level 1 costs a flat 10,000, without the markup. Level 2 costs 80,000 * 0.8 * 2 = 128,000,
// rounded to single precision before it is doubled. No table is consulted, so this price does not
// drop to 0 at a last row, and only the cap ends the levels.
double MiningLvPrice(int lv) {
  constexpr double kFirstPrice = 10'000;
  constexpr float kShareOfMachinePrice = 0.8f;
  if (lv == 1) return kFirstPrice;
  return static_cast<double>(static_cast<float>(ProductionLinePrice(lv)) * kShareOfMachinePrice) * kMiningMarkup;
}

StatRule Rule(MachineDataType stat) {
  using Cost = RefMachineLvCost;
  // A value that matches no case falls through to the empty rule after the switch; the other
  // overloads do the same.
  switch (stat) {
    case MachineDataType::MachineLv:
      return {.value = Level, .price = MachineLvPrice};
    case MachineDataType::ProductSpeed:
      return {.value = ProductSpeedBonus,
              .research = Research::ProductSpeed,
              .price = Price<&Cost::station1Capacity>,
              .mission = MissionType::ProductSpeed};
    case MachineDataType::ForkliftCount:
      return {.value = Level,
              .price = Price<&Cost::forkliftCount>,
              .mission = MissionType::ForkliftCount,
              .spawns = StageTarget::LastForklift};
    case MachineDataType::ForkliftCapacity:
      return {.value = ForkliftLoad,
              .skills = {Skill::ForkliftCapacity},
              .research = Research::ForkliftCapacity,
              .price = Price<&Cost::forkliftCapacity>,
              .discount = Skill::ForkliftCapacityCost,
              .mission = MissionType::ForkliftCapacity};
    case MachineDataType::StationCapacity:
      // Shares its cost column with ProductSpeed at twice the price: a table entry of 500 costs
      // 500 there and 1,000 here, before discount and world multiplier. A change to the column
      // moves both.
      return {.value = StationSize,
              .skills = {Skill::MachineCapacity},
              .price = Price<&Cost::station1Capacity, 2>,
              .discount = Skill::MachineCapacityCost,
              .mission = MissionType::MachineCapacity,
              .freeAt = BaseTutorialState::UpgradeMachine};
  }
  return {};
}

StatRule Rule(SandDataType stat) {
  using Cost = RefSandLvCost;
  // The two counts name no card skills, so cards leave them at the plain level; their upgrades
  // bring a vehicle for the camera to visit.
  switch (stat) {
    case SandDataType::ExcavatorCount:
      return {.value = Level,
              .price = Price<&Cost::excavatorCount>,
              .mission = MissionType::ExcavatorCount,
              .spawns = StageTarget::LastExcavator};
    case SandDataType::ExcavatorSpeed:
      return {.value = DigSpeed,
              .skills = {Skill::Efficient},
              .research = Research::ExcavatorSpeed,
              .price = Price<&Cost::excavatorSpeed>,
              .discount = Skill::SpeedCost,
              .mission = MissionType::ExcavatorSpeed,
              .freeAt = BaseTutorialState::UpgradeGrape};
    case SandDataType::ExcavatorCapacity:
      return {.value = DigLoad,
              .skills = {Skill::Capacity},
              .research = Research::ExcavatorCapacity,
              .price = Price<&Cost::excavatorCapacity>,
              .discount = Skill::CapacityCost,
              .mission = MissionType::ExcavatorCapacity};
    case SandDataType::TruckCount:
      return {.value = Level,
              .price = Price<&Cost::truckCount>,
              .mission = MissionType::TruckCount,
              .spawns = StageTarget::LastTruck};
  }
  return {};
}

StatRule Rule(OfficeDataType stat) {
  using Cost = RefOfficeLvCost;
  switch (stat) {
    case OfficeDataType::TruckSpeed:
      // Both skills add into one factor: 0.1 from VehicleSpeed and 0.2 from TruckSpeed give 1.3.
      // VehicleSpeed also counts towards the forklifts below.
      return {.value = DriveSpeedBonus,
              .skills = {Skill::VehicleSpeed, Skill::TruckSpeed},
              .research = Research::TruckSpeed,
              .price = Price<&Cost::truckSpeed>,
              .mission = MissionType::TruckSpeed};
    case OfficeDataType::BrickPrice:
      // The formula divides as integers, so levels 1 and 2 both give 5 and level 3 gives 6. The
      // world multiplier then applies to the value as well as to the cost.
      return {.value = BrickPrice,
              .skills = {Skill::BrickPrice},
              .scalesWithWorld = true,
              .price = Price<&Cost::brickPrice>,
              .discount = Skill::PriceCost,
              .mission = MissionType::BrickPrice,
              .freeAt = BaseTutorialState::UpgradeOffice};
    case OfficeDataType::ForkliftSpeed:
      return {.value = DriveSpeedBonus,
              .skills = {Skill::VehicleSpeed, Skill::ForkliftSpeed},
              .research = Research::ForkliftSpeed,
              .price = Price<&Cost::forkliftSpeed>,
              .mission = MissionType::ForkliftSpeed};
  }
  return {};
}

// Unlike the sand area's, each of these two takes the other's discount.
StatRule Rule(AutoAreaDataType stat) {
  using Cost = RefAutoAreaLvCost;
  switch (stat) {
    case AutoAreaDataType::RigSpeed:
      return {.value = DigSpeed,
              .skills = {Skill::Efficient},
              .research = Research::AutoAreaSpeed,
              .price = Price<&Cost::rigSpeed>,
              .discount = Skill::CapacityCost};
    case AutoAreaDataType::RigCapacity:
      return {.value = DigLoad,
              .skills = {Skill::Capacity},
              .research = Research::AutoAreaCapacity,
              .price = Price<&Cost::rigCapacity>,
              .discount = Skill::SpeedCost};
  }
  return {};
}

StatRule Rule(MiningFactoryType stat) {
  using Cost = RefMiningFactoryLvCost;
  // GetCost returns mining prices unchanged, so the markup here is the last step: a table entry of
  // 300 costs 600.
  switch (stat) {
    case MiningFactoryType::MachineLv:
      return {.value = Level, .price = MiningLvPrice};
    case MiningFactoryType::ProductSpeed:
      return {.value = GemSpeedBonus, .price = Price<&Cost::productSpeed, kMiningMarkup>};
    case MiningFactoryType::MinePrice:
      return {.value = GemPrice, .price = Price<&Cost::gemPrice, kMiningMarkup>};
    case MiningFactoryType::ExcavatorCount:
      return {.value = Level,
              .price = Price<&Cost::excavatorCount, kMiningMarkup>,
              .spawns = StageTarget::LastMiningExcavator};
  }
  return {};
}

}  // namespace

// The overload is chosen at compile time, so an enum added to StatKey does not build until it has
// a Rule of its own.
StatRule RuleOf(StatKey stat) {
  return std::visit([](auto type) { return Rule(type); }, stat);
}

}  // namespace pebblor
