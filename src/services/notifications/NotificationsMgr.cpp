/*
 * Passes local notifications to the platform's service once OnCreate has set up the game's
 * channel. A flag in the Registry ties the two sides together: until it is set, SendNotification
 * and CleanNotification return without touching the service. Exceptions from the service are
 * logged and do not reach the caller.
 */
#include "services/notifications/NotificationsMgr.h"

#include "platform/core/Registry.h"
#include "platform/outside/Device.h"
#include "platform/outside/NotificationService.h"
#include "services/common/QelLog.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "NotificationsMgr";
constexpr int kLowestApiLevel = 21;

// Lives outside the component because the public calls are static and have no instance to ask.
struct ChannelState {
  bool registered = false;
};

}  // namespace

void NotificationsMgr::OnCreate() {
  Guarded(kTag, "Init failed: ", [] {
    // Returning here leaves the flag unset, which turns the later calls into no-ops on such a
    // system.
    if (const int level = Device::Current().ApiLevel(); level < kLowestApiLevel) {
      QelLog::Log(kTag, "【Skip NotificationsMgr Init :{}", level);
      return;
    }
    NotificationService::Current().Initialize({ChannelId, "Default Game Channel", "Generic notifications"});
    // Must stay after Initialize: when that throws, this line is skipped and the channel does not
    // count as registered.
    Registry::Get<ChannelState>().registered = true;
  });
}

void NotificationsMgr::SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                        int id, std::optional<int> badgeNumber, bool reschedule,
                                        const std::string& channelId, const std::string& smallIcon,
                                        const std::string& largeIcon) {
  if (!Registry::Get<ChannelState>().registered) return;
  Guarded(kTag, "SendNotification failed: ", [&] {
    // The parameter `channelId` and the constant `ChannelId` differ by one capital; the constant
    // steps in when the parameter is empty.
    NotificationService::Current().Schedule({.id = id,
                                             .title = title,
                                             .body = body,
                                             .group = channelId.empty() ? ChannelId : channelId,
                                             .deliveryTime = deliveryTime,
                                             .badgeNumber = badgeNumber,
                                             .reschedule = reschedule,
                                             .smallIcon = smallIcon,
                                             .largeIcon = largeIcon});
    // Reached when Schedule did not throw, so this line in the log means that the service accepted
    // the call.
    QelLog::Log(kTag, "Notification {} is due at {}", id, FormatDate(deliveryTime, "yyyy-MM-dd HH:mm:ss"));
  });
}

void NotificationsMgr::CleanNotification() {
  if (!Registry::Get<ChannelState>().registered) return;
  Guarded(kTag, "CleanNotification failed: ", [] {
    NotificationService::Current().DismissAllShown();
    NotificationService::Current().CancelAllScheduled();
  });
}

}  // namespace pebblor
