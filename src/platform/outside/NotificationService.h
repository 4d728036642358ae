#pragma once

#include <optional>
#include <string>

#include "platform/base/Date.h"

namespace pebblor {

struct Notification {
  int id = 0;
  std::string title;
  std::string body;
  std::string group;
  // Local time.
  DateTime deliveryTime;
  // Nothing leaves the badge as it is.
  std::optional<int> badgeNumber;
  bool reschedule = false;
  std::string smallIcon;
  std::string largeIcon;
};

// The system's local notifications.
class NotificationService {
 public:
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
  };

  static NotificationService& Current();
  virtual ~NotificationService() = default;

  virtual void Initialize(const Channel& channel) = 0;
  // Replaces a scheduled notification of the same id.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void DismissAllShown() = 0;
  virtual void CancelAllScheduled() = 0;
};

}  // namespace pebblor
