#pragma once

#include <variant>

#include <boost/describe/enum.hpp>

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(AreaType, Machine, Sand, Office, AutoArea, MiningFactory)

// The stats of each area. Their names are part of saved keys and analytics events.
BOOST_DEFINE_ENUM_CLASS(MachineDataType, MachineLv, ProductSpeed, ForkliftCount, ForkliftCapacity, StationCapacity)
BOOST_DEFINE_ENUM_CLASS(SandDataType, ExcavatorCount, ExcavatorSpeed, ExcavatorCapacity, TruckCount)
BOOST_DEFINE_ENUM_CLASS(OfficeDataType, TruckSpeed, BrickPrice, ForkliftSpeed)
BOOST_DEFINE_ENUM_CLASS(AutoAreaDataType, RigSpeed, RigCapacity)
BOOST_DEFINE_ENUM_CLASS(MiningFactoryType, MachineLv, ProductSpeed, MinePrice, ExcavatorCount)

// A stat of any area.
using StatKey = std::variant<MachineDataType, SandDataType, OfficeDataType, AutoAreaDataType, MiningFactoryType>;

}  // namespace pebblor
