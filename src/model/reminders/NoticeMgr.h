#pragma once

#include "framework/Singleton.h"

namespace pebblor {

// The reminders to come back: one a day, for the five days after play last started.
class NoticeMgr : public Singleton<NoticeMgr> {
 public:
  // Cancels those of the last run.
  void Init();
  // Schedules them shortly after.
  void StartBattle();
};

}  // namespace pebblor
