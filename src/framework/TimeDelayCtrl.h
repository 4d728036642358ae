#pragma once

#include <deque>

#include "framework/SingletonComponent.h"
#include "platform/base/Signal.h"

namespace pebblor {

// Runs actions once after a delay in scaled time. A delay cannot be cancelled, so what its action uses must outlive it.
class TimeDelayCtrl : public SingletonComponent<TimeDelayCtrl> {
 public:
  void AddDelay(float time, Action action);

 private:
  // A slot that is idle while it has no action.
  struct TimeDelayProxy {
    float curTime = 0;
    float maxTime = 0;
    Action action;
  };

  void OnUpdate() override;

  // A deque, because an action may add a slot while its own is in use.
  std::deque<TimeDelayProxy> m_delayList;
};

}  // namespace pebblor
