#pragma once

#include <string>

#include "framework/tables/RefBase.h"
#include "model/shop/ShopTypes.h"

namespace pebblor {

struct RefShop : RefBase<RefShop> {
  static constexpr std::string_view kKeyColumn = "ItemId";

  int itemId = Row().GetInt("ItemId");
  UnLockType unLockType = Row().GetEnum<UnLockType>("UnLockType");
  ItemType itemType = Row().GetEnum<ItemType>("ItemType");
  // By `unLockType`: the gold to hold, the task to complete or the diamonds to pay.
  int param = Row().GetInt("Param");
  // A time warp's seconds of income.
  int value = Row().GetInt("Value");
  std::string desc = Row().GetString("Desc");
};

// The game does not load this table, so it has no tasks.
struct RefTask : RefBase<RefTask> {
  static constexpr std::string_view kKeyColumn = "TaskId";

  int taskId = Row().GetInt("TaskId");
  TaskType taskType = Row().GetEnum<TaskType>("TaskType");
  int condition = Row().GetInt("Condition");
};

}  // namespace pebblor
