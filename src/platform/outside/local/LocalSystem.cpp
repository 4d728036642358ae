/*
 * Answers for the phone's system with fixed or stored values. Callbacks that a phone would make
 * from another thread run on a real second thread here, so the game's handling of them is put to
 * use. The device id and the scheduled notifications live in the key-value store under their own
 * key names.
 */
#include "platform/outside/local/LocalSystem.h"

#include <thread>

#include "platform/core/Engine.h"
#include "platform/outside/local/Journal.h"
#include "platform/outside/local/StandInHost.h"
#include "platform/store/KeyValueStore.h"

namespace pebblor {
namespace {

constexpr std::string_view kDeviceIdKey = "Outside_DeviceId";
constexpr std::string_view kNotificationKeyPrefix = "Outside_Notification_";
constexpr int kApiLevel = 34;

// The join holds the caller until the action has ended, which is why CheckAgeSignals can capture
// its arguments by reference. An action that waits for the calling thread would never finish.
void RunOnAnotherThread(const Action& action) { std::thread(action).join(); }

}  // namespace

void LocalAgeSignals::CheckAgeSignals(Listener<Answer> succeeded, Listener<Failure> /*failed*/) {
  // The listener gets a function that makes the answer, not the answer itself.
  RunOnAnotherThread([&] { succeeded([] { return Answer(); }); });
}

std::string LocalDevice::UniqueId() {
  KeyValueStore& store = KeyValueStore::Current();
  // Made from the seed, so that a repeated run has the same device.
  if (!store.HasKey(kDeviceIdKey)) {
    // A seed of 255 becomes "00000000000000ff". Once stored, the id stays, even when a later run
    // has another seed.
    store.SetString(kDeviceIdKey, fmt::format("{:016x}", Engine::Current().Options().seed));
  }
  return store.GetString(kDeviceIdKey);
}

int LocalDevice::ApiLevel() const { return kApiLevel; }

void LocalDevice::ShowRatingDialog() { Journal::Write("rating", "show_rate"); }

void LocalDevice::ObserveLifecycle(Action paused, Action resumed) {
  // The listener keeps copies of both actions, since it outlives this call.
  StandInHost::Current().focusChanged.AddListener(
      [paused, resumed](bool focused) { RunOnAnotherThread(focused ? resumed : paused); });
}

void LocalNotifications::Schedule(const Notification& notification) {
  EventParams entry{{"time", FormatDate(notification.deliveryTime, "yyyy-MM-dd HH:mm:ss")},
                    {"title", notification.title},
                    {"body", notification.body},
                    {"group", notification.group},
                    {"reschedule", notification.reschedule},
                    {"smallIcon", notification.smallIcon},
                    {"largeIcon", notification.largeIcon}};
  // The badge is left out when the notification has none, so a reader can tell that from a badge
  // of 0.
  if (notification.badgeNumber) entry.emplace_back("badge", *notification.badgeNumber);
  // The id is part of the key, so scheduling the same id again replaces the earlier entry.
  KeyValueStore::Current().SetString(Format("{0}{1}", kNotificationKeyPrefix, notification.id), Journal::ToJson(entry));
}

void LocalNotifications::CancelAllScheduled() {
  KeyValueStore& store = KeyValueStore::Current();
  for (const std::string& key : store.Keys()) {
    // The prefix spares the store's other entries, such as the device id.
    if (key.starts_with(kNotificationKeyPrefix)) store.DeleteKey(key);
  }
}

}  // namespace pebblor
