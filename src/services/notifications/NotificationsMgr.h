#pragma once

#include <optional>
#include <string>

#include "platform/base/Date.h"
#include "platform/core/Component.h"

namespace pebblor {

// Local notifications, on one channel. They do nothing until the component is in the scene, nor on an old system.
class NotificationsMgr : public Component {
 public:
  static constexpr const char* ChannelId = "game_channel_0";

  // `deliveryTime` is local time. An empty `channelId` stands for the game's channel.
  static void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime, int id,
                               std::optional<int> badgeNumber = {}, bool reschedule = false,
                               const std::string& channelId = {}, const std::string& smallIcon = {},
                               const std::string& largeIcon = {});
  // Removes those that are shown and those that are scheduled.
  static void CleanNotification();

 protected:
  void OnCreate() override;
};

}  // namespace pebblor
