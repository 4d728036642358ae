#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

// The area a card works for. No card is `All`: it marks a position that takes any card.
enum class ManagerCardType { All, Sand, Office, Machine, AutoArea };
BOOST_DESCRIBE_ENUM(ManagerCardType, All, Sand, Office, Machine, AutoArea)

enum class ManagerCardRarity { Common = 1, Rare, Epic };
BOOST_DESCRIBE_ENUM(ManagerCardRarity, Common, Rare, Epic)

BOOST_DEFINE_ENUM_CLASS(ManagerCardSkill, None, Efficient, Capacity, SpeedCost, CapacityCost, ForkliftCapacity,
                        MachineCapacity, ForkliftCapacityCost, MachineCapacityCost, OrderReward, ClickEfficient,
                        OrderExtension, EpicOrder, VehicleSpeed, TruckSpeed, ForkliftSpeed, MissionReward, BrickPrice,
                        PriceCost)

// The steps of the manager tutorial, in order.
BOOST_DEFINE_ENUM_CLASS(MgrTutorialType, NotStarted, FreeMgrChest, HireMgr, Finished)

}  // namespace pebblor
