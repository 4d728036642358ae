/*
 * Decides how each stat's row presents itself. LookOf picks the Look overload for the enum held in
 * the key, and each overload starts from one of three shared looks and changes a copy where a stat
 * differs. StatIconAtlas separately picks the atlas by area.
 */
#include "ui/upgrade/StatLook.h"

#include "model/areas/AreaInfo.h"
#include "ui/widgets/WorldAtlas.h"

namespace pebblor {
namespace {

// Without a pattern no value is printed, and without takesFreeUpgrade no advert is offered.
constexpr StatLook kCount;
constexpr StatLook kAmount{.valuePattern = "0.###", .takesFreeUpgrade = true};
constexpr StatLook kPercent{.valuePattern = "0.###%", .takesFreeUpgrade = true};

StatLook Look(MachineDataType stat) {
  using enum MachineDataType;
  if (stat == ProductSpeed) return kPercent;
  return stat == ForkliftCapacity || stat == StationCapacity ? kAmount : kCount;
}

StatLook Look(SandDataType stat) {
  using enum SandDataType;
  // For ExcavatorSpeed the offset below applies before the percent pattern: 1.25 - 0.9 = 0.35,
  // shown as 35%.
  StatLook look = stat == ExcavatorSpeed ? kPercent : stat == ExcavatorCapacity ? kAmount : kCount;
  // A speed of 1, at the first level, reads as 10%.
  if (stat == ExcavatorSpeed) look.valueOffset = -0.9f;
  look.namesVehicle = stat == TruckCount;
  return look;
}

StatLook Look(OfficeDataType stat) {
  StatLook look = stat == OfficeDataType::BrickPrice ? kAmount : kPercent;
  look.namesVehicle = stat == OfficeDataType::TruckSpeed;
  return look;
}

StatLook Look(AutoAreaDataType /*stat*/) { return kAmount; }

StatLook Look(MiningFactoryType stat) {
  using enum MiningFactoryType;
  StatLook look = stat == ProductSpeed ? kPercent : stat == MinePrice ? kAmount : kCount;
  if (stat == ProductSpeed) look.starCount = 4;
  return look;
}

}  // namespace

StatLook LookOf(StatKey stat) {
  // The overload is resolved at compile time, so a new enum in StatKey does not build until it has
  // a Look of its own.
  return std::visit([](auto type) { return Look(type); }, stat);
}

std::string StatIconAtlas(const AreaInfo& area) {
  if (area.Type() == AreaType::AutoArea) return "UI";
  if (area.Type() == AreaType::MiningFactory) return "UI/Mining";
  return WorldAtlas(area.WorldID());
}

}  // namespace pebblor
