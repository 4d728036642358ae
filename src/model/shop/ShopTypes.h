#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(ItemType, TimeWarp)
BOOST_DEFINE_ENUM_CLASS(UnLockType, None, Gold, Task, Diamond)

enum class ShopItemState { InUse, CanUse, Lock };

// Each name is also the saved key of that counter.
BOOST_DEFINE_ENUM_CLASS(TaskType, Nothing, SignInDay, GradeNum, BestScore, GameTimes, ReliveTimes)

enum class TaskState { Doing, Complete };

}  // namespace pebblor
