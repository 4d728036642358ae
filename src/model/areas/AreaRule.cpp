/*
 * Holds one constant rule for each kind of area: its save key, messages, card type, skills and
 * research bonuses. AreaInfo walks the skill and research lists when it refreshes, so a bonus
 * missing from them reads as 0 there, even if a stat's rule names it. The rules hold only spans
 * over the arrays, which therefore have to stay at namespace scope. The last rule sets just its
 * messages; its empty tier key is what marks an area without tiers.
 */
#include "model/areas/AreaRule.h"

#include <array>

namespace pebblor {
namespace {

using Skill = ManagerCardSkill;
using Research = ResearchSkillType;

// These two tag a bonus with its tree, which serves both to look up the profit and to decide
// whether an unlock concerns the area.
constexpr ResearchBonus FromFactory(Research skill) { return {ResearchArea::Factory, skill}; }
constexpr ResearchBonus FromSand(Research skill) { return {ResearchArea::Sand, skill}; }

// The two cost skills are discounts, which GetCost subtracts from the price; the other two raise a
// stat's value.
constexpr std::array kMachineSkills{Skill::ForkliftCapacity, Skill::MachineCapacity, Skill::ForkliftCapacityCost,
                                    Skill::MachineCapacityCost};
// Sand and the auto area share this list. Their effects stay apart because they are looked up with
// each area's own card type.
constexpr std::array kDiggingSkills{Skill::Efficient, Skill::Capacity, Skill::SpeedCost, Skill::CapacityCost};
constexpr std::array kOfficeSkills{Skill::ClickEfficient, Skill::VehicleSpeed, Skill::TruckSpeed,
                                   Skill::ForkliftSpeed,  Skill::BrickPrice,   Skill::PriceCost};

constexpr std::array kMachineResearch{
    FromFactory(Research::UnlockProduct),    FromFactory(Research::TeleportationSpeed),
    FromFactory(Research::UnlockForklift),   FromFactory(Research::ForkliftLoadTime),
    FromFactory(Research::ForkliftCapacity), FromFactory(Research::CraneSpeed),
    FromFactory(Research::ProductSpeed)};
constexpr std::array kSandResearch{FromSand(Research::UnlockTruck),     FromSand(Research::TruckLoadTime),
                                   FromSand(Research::UnlockExcavator), FromSand(Research::ExcavatorCapacity),
                                   FromSand(Research::ExcavatorSpeed),  FromSand(Research::ExcavatorUnloadTime)};
// Vehicle speeds belong to the office although their research sits in the other areas' trees:
// forklifts in Factory, trucks in Sand.
constexpr std::array kOfficeResearch{FromFactory(Research::ForkliftSpeed), FromSand(Research::TruckSpeed)};
constexpr std::array kAutoAreaResearch{FromSand(Research::UnlockAutoArea), FromSand(Research::AutoAreaSpeed),
                                       FromSand(Research::AutoAreaTeleportationSpeed),
                                       FromSand(Research::AutoAreaCapacity)};

// In the order of AreaType.
constexpr std::array kRules{
    AreaRule{.tierKey = "MachineAreaLv",
             .upgradeMsg = SendType::MachineUpgrade,
             .effectMsg = SendType::MachineUpgradeEffect,
             .promptsRating = true,
             .cardType = ManagerCardType::Machine,
             .skills = kMachineSkills,
             .research = kMachineResearch},
    AreaRule{.tierKey = "SandAreaLv",
             .upgradeMsg = SendType::SandUpgrade,
             .effectMsg = SendType::SandUpgradeEffect,
             .promptsRating = true,
             .cardType = ManagerCardType::Sand,
             .skills = kDiggingSkills,
             .research = kSandResearch},
    AreaRule{.tierKey = "OfficeAreaLv",
             .upgradeMsg = SendType::OfficeUpgrade,
             .effectMsg = SendType::OfficeUpgradeEffect,
             .promptsRating = true,
             .cardType = ManagerCardType::Office,
             .skills = kOfficeSkills,
             .research = kOfficeResearch},
    AreaRule{.tierKey = "AutoAreaLv",
             .upgradeMsg = SendType::AutoAreaUpgrade,
             .effectMsg = SendType::AutoAreaUpgradeEffect,
             .cardType = ManagerCardType::AutoArea,
             .skills = kDiggingSkills,
             .research = kAutoAreaResearch},
    AreaRule{.upgradeMsg = SendType::MiningFactoryUpgrade, .effectMsg = SendType::MiningFactoryUpgradeEffect},
};

}  // namespace

// The enum value is the index: Office is 2 and gets the third rule. A new area needs its rule at
// the same position, and a value past the end makes at() throw.
const AreaRule& RuleOf(AreaType area) { return kRules.at(static_cast<std::size_t>(area)); }

}  // namespace pebblor
