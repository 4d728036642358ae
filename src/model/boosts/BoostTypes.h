#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(ADUpType, ExcavatorUp, TruckUp, ForkliftUp)

// An offer waits, is shown, and runs if it was taken.
enum class ADUpState { Ready, Show, InUse };

enum class FlyRewardType { Aircraft, SpeedUp };

}  // namespace pebblor
