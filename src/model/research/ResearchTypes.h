#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(ResearchArea, Factory, Sand)

// In the order a research goes through them. `Unlock` is claimed.
enum class ResearchState { Lock, CanUnlock, Researching, ResearchComplete, Unlock };

// The research table names these by number.
enum class ResearchSkillType {
  None = 0,
  UnlockProduct = 100,
  TeleportationSpeed,
  UnlockForklift,
  ForkliftSpeed,
  ForkliftLoadTime,
  ForkliftCapacity,
  CraneSpeed,
  ProductSpeed,
  UnlockTruck = 200,
  TruckSpeed,
  TruckLoadTime,
  UnlockExcavator,
  ExcavatorCapacity,
  ExcavatorSpeed,
  ExcavatorUnloadTime,
  UnlockAutoArea = 300,
  AutoAreaSpeed,
  AutoAreaTeleportationSpeed,
  AutoAreaCapacity,
};

// How the windows present a research.
BOOST_DEFINE_ENUM_CLASS(ResearchType, ExpandProduction, TeleportationAcceleration, PowerModification, SmartHoisting,
                        ExperiencedDriver, ProductionAcceleration, ForkliftLoad, ModifiedCars, DigSand, TruckLoad,
                        ExcavatorLoad, SmartMachine, EfficientSandDig, AutoAreaLoad)

}  // namespace pebblor
