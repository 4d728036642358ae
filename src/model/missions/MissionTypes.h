#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

// What a mission counts. Both the numbers and the names are in saved games.
enum class MissionType {
  Null = 0,
  ForkliftCapacity = 100,
  ExcavatorCapacity,
  ExcavatorSpeed,
  BrickPrice = 200,
  TruckSpeed,
  ForkliftSpeed,
  ClickAcc = 300,
  UpgradeManager,
  NewManager,
  OpenChest = 400,
  UseTimeAcc,
  MachineCapacity,
  ProductSpeed,
  EarnCash = 500,
  SpendCash,
  CompleteOrder,
  TruckCount = 600,
  ExcavatorCount,
  ForkliftCount,
};
BOOST_DESCRIBE_ENUM(MissionType, Null, ForkliftCapacity, ExcavatorCapacity, ExcavatorSpeed, BrickPrice, TruckSpeed,
                    ForkliftSpeed, ClickAcc, UpgradeManager, NewManager, OpenChest, UseTimeAcc, MachineCapacity,
                    ProductSpeed, EarnCash, SpendCash, CompleteOrder, TruckCount, ExcavatorCount, ForkliftCount)

BOOST_DEFINE_ENUM_CLASS(MissionState, Idle, Doing, Complete)

// `Global` progress is the best figure ever reported; `Single` progress counts from the mission's start.
BOOST_DEFINE_ENUM_CLASS(MissionMethod, Global, Single)

}  // namespace pebblor
