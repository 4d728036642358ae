#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

// What a mission or a sign-in day pays.
BOOST_DEFINE_ENUM_CLASS(RewardType, Coin, Diamond, Item, Chest)

}  // namespace pebblor
