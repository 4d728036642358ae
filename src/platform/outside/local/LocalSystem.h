#pragma once

#include "platform/outside/AgeSignalsService.h"
#include "platform/outside/Device.h"
#include "platform/outside/NotificationService.h"

// Stand-ins for what a phone's system does. Those that answer from another thread see that thread to its end before
// they return, so the frame in which the answer counts never depends on the machine.
namespace pebblor {

// Knows nothing of the user's age, and says so.
class LocalAgeSignals : public AgeSignalsService {
 public:
  void Connect() override {}
  void CheckAgeSignals(Listener<Answer> succeeded, Listener<Failure> failed) override;
};

// Its life cycle is the engine's focus, and its rating dialogue a line in the journal.
class LocalDevice : public Device {
 public:
  std::string UniqueId() override;
  int ApiLevel() const override;
  void ShowRatingDialog() override;
  void ObserveLifecycle(Action paused, Action resumed) override;
};

// Keeps the schedule in the saved state, as JSON under "Outside_Notification_" and the id. It shows nothing.
class LocalNotifications : public NotificationService {
 public:
  void Initialize(const Channel& /*channel*/) override {}
  void Schedule(const Notification& notification) override;
  void DismissAllShown() override {}
  void CancelAllScheduled() override;
};

}  // namespace pebblor
