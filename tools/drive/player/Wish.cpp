/*
 * Builds the list of things worth buying and sorts it, giving each a cost and an estimated gain.
 * ListWishes calls the Add functions, which leave out what is at its maximum, already unlocked or
 * not yet possible. A level's gain is computed: the growth of the stat, scaled by its Effect and
 * by Weight, plus shares for the next tier and for missions. The other wishes have a fixed gain,
 * which for the rig is weighted too. The bottleneck enters through Weight alone, so it shifts the
 * order but does not remove a wish.
 */
#include "drive/player/Wish.h"

#include <algorithm>
#include <optional>

#include "model/areas/StatRule.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/buildings/BuildingMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/research/ResearchMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/base/Format.h"

namespace pebblor {
namespace {

// In each world the sites have the indices 0 to 5.
constexpr int kSiteCount = 6;

// What is left of a gain in a link that does not hold the chain up.
constexpr double kSlackShare = 0.2;
// Shared among the levels that are still missing for the next tier.
constexpr double kTierGain = 0.3;
constexpr double kMissionGain = 0.08;
constexpr double kResearchGain = 0.08;
constexpr double kSiteGain = 0.3;
constexpr double kRigGain = 0.6;
constexpr double kWorldGain = 3;

// The link that a stat speeds up, if it is in the chain, and the share of that link's work that it bears on.
struct Effect {
  // Empty for a stat outside the three links; Weight then counts it in full at any bottleneck.
  std::optional<ChainLink> link;
  double share = 1;
  // Added to the stat's value where that is a bonus.
  double base = 0;
};

Effect EffectOf(MachineDataType stat) {
  switch (stat) {
    case MachineDataType::MachineLv:
      return {.link = ChainLink::Machine};
    case MachineDataType::ProductSpeed:
      // The stat is a bonus on top of 1: going from 0.5 to 0.6 is a growth of 0.1 / 1.5, not of
      // 0.1 / 0.5.
      return {.link = ChainLink::Machine, .base = 1};
    case MachineDataType::StationCapacity:
      return {.link = ChainLink::Forklifts, .share = 0.1};
    default:
      return {.link = ChainLink::Forklifts};
  }
}

Effect EffectOf(SandDataType stat) {
  return {.link = ChainLink::Sand, .share = stat == SandDataType::ExcavatorCapacity ? 1 : 0.5};
}

Effect EffectOf(OfficeDataType stat) {
  if (stat == OfficeDataType::BrickPrice) return {};
  return {.link = stat == OfficeDataType::TruckSpeed ? ChainLink::Sand : ChainLink::Forklifts, .share = 0.6, .base = 1};
}

Effect EffectOf(AutoAreaDataType /*stat*/) { return {.link = ChainLink::Sand, .share = 0.3}; }

Effect EffectOf(MiningFactoryType stat) {
  return {.link = std::nullopt, .share = 0.2, .base = stat == MiningFactoryType::ProductSpeed ? 1. : 0.};
}

double Weight(std::optional<ChainLink> link, ChainLink bottleneck) {
  return !link || link == bottleneck ? 1 : kSlackShare;
}

bool IsAskedFor(MissionType type) {
  return std::ranges::any_of(MissionMgr::Instance().GetInfoList(), [type](const MissionInfo* mission) {
    return mission->Type() == type && mission->CurValue() < mission->TargetValue();
  });
}

// At least 1 when WishFor divides by it, because AddLevels passes only records that are not at
// their maximum.
int LevelsLeft(const AreaInfo& area) {
  int left = 0;
  for (const auto& record : area.Records()) left += record->MaxLv() - record->Lv();
  return left;
}

Wish WishFor(const BaseDataInfo& record, ChainLink bottleneck) {
  // With one level left, the step below reads the rule one level past the maximum, so the rule
  // must have a value there too.
  const StatRule rule = RuleOf(record.Stat());
  const Effect effect = std::visit([](auto stat) { return EffectOf(stat); }, record.Stat());
  // Over two levels, as the price of a brick rises only at every second one.
  const double step = (rule.value(record.Lv() + 2) - rule.value(record.Lv())) / 2;
  // For a value of 10 now and 12 two levels on, the step is 1 and, with base 0, the growth 0.1.
  // With share 1 that counts 0.1 at the bottleneck and 0.02 elsewhere; with 15 levels left the
  // tier adds 0.02, and an open mission for it 0.08.
  const double growth = step / (effect.base + rule.value(record.Lv()));
  const std::string_view stat = std::visit([](auto type) { return EnumName(type); }, record.Stat());
  return {.item = &record,
          .name = Format("{0} {1} {2}", EnumName(record.Area().Type()), stat, record.Lv() + 1),
          .cost = record.GetCost(),
          .gain = growth * effect.share * Weight(effect.link, bottleneck) + kTierGain / LevelsLeft(record.Area()) +
                  (IsAskedFor(rule.mission) ? kMissionGain : 0)};
}

void AddLevels(std::vector<Wish>& wishes, AreaType area, ChainLink bottleneck) {
  for (const auto& record : BaseAreaMgr::Of(area).CurInfo()->Records()) {
    if (!record->IsMax()) wishes.push_back(WishFor(*record, bottleneck));
  }
}

void AddResearch(std::vector<Wish>& wishes, int worldID) {
  ResearchGroup& group = *ResearchMgr::Instance().GetGroup(worldID);
  // A finished research that is still unclaimed counts as current too, so new wishes wait until
  // Player::ClaimResearch has opened the tree.
  if (group.CurResearch()) return;
  for (const RefResearch& row : RefResearch::Rows()) {
    const ResearchInfo* research = group.GetInfo(row.index);
    if (research->State() != ResearchState::CanUnlock) continue;
    wishes.push_back({research, Format("Research {0}", row.index), research->GetResearchCost(), kResearchGain});
  }
}

void AddRig(std::vector<Wish>& wishes, ChainLink bottleneck) {
  const AutoAreaInfo* rig = AutoAreaMgr::Instance().CurInfo();
  // A locked rig is a wish of its own; once unlocked, its levels take that place.
  if (rig->IsUnlock()) return AddLevels(wishes, AreaType::AutoArea, bottleneck);
  wishes.push_back({rig, "AutoArea", rig->GetUnlockCost(), kRigGain * Weight(ChainLink::Sand, bottleneck)});
}

void AddLand(std::vector<Wish>& wishes, int worldID) {
  // A site that is unlocked but not complete gives no wish, and CurSite does not move past it
  // until it is.
  if (const BuildingInfo* site = CurSite(); site && !site->IsUnlock()) {
    wishes.push_back({site, Format("Site {0}", site->Index() + 1), site->GetUnlockCost(), kSiteGain});
  }
  for (const WorldInfo& world : WorldMgr::Instance().WorldList()) {
    // Just the world right after the current one is wished for.
    if (world.Ref().index != worldID + 1 || world.IsUnlock()) continue;
    wishes.push_back({&world, Format("World {0}", world.Ref().index), world.GetCost(), kWorldGain});
  }
}

}  // namespace

std::vector<Wish> ListWishes(ChainLink bottleneck) {
  const int worldID = WorldMgr::Instance().CurWorldID();
  std::vector<Wish> wishes;
  for (const AreaType area : {AreaType::Machine, AreaType::Sand, AreaType::Office}) AddLevels(wishes, area, bottleneck);
  if (MiningFactoryMgr::Instance().CurInfo()->IsUnlock()) AddLevels(wishes, AreaType::MiningFactory, bottleneck);
  AddRig(wishes, bottleneck);
  AddResearch(wishes, worldID);
  AddLand(wishes, worldID);
  // The front becomes what Shopper saves for. Equal burdens keep the order of adding, so machine
  // levels come first among them.
  std::ranges::stable_sort(wishes, {}, &Wish::Burden);
  return wishes;
}

// Null once all six sites of the current world are complete; Player::TendOrder then does nothing.
const BuildingInfo* CurSite() {
  for (int index = 0; index < kSiteCount; ++index) {
    const BuildingInfo* site = BuildingMgr::Instance().GetInfo(WorldMgr::Instance().CurWorldID(), index);
    if (!site->IsComplete()) return site;
  }
  return nullptr;
}

}  // namespace pebblor
