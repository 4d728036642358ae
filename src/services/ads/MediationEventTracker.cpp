/*
 * Passes named events to the mediation service, keeping them in order in a list until the service
 * has started.
 */
#include "services/ads/MediationEventTracker.h"

#include <utility>

#include "platform/outside/AdMediation.h"
#include "services/common/QelLog.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "[MediationEventTracker]";

void SendEvent(const std::string& name, std::string_view note) {
  Guarded(kTag, "TrackEvent failed: ", [&] {
    AdMediation::Current().TrackEvent(name);
    QelLog::Log(kTag, "{}{}", note, name);
  });
}

}  // namespace

void MediationEventTracker::OnMediationSdkInitialized() {
  m_isMediationInitialized = true;
  QelLog::Log(kTag, "The mediation service has started; held events follow");
  // The list is emptied before the first send, so a repeated call would send "app_open" again but
  // none of the held events.
  for (const std::string& name : std::exchange(m_storedEvents, {})) SendEvent(name, "发送缓存事件: ");
  TrackEvent("app_open");
}

void MediationEventTracker::TrackEvent(const std::string& name) {
  if (m_isMediationInitialized) {
    SendEvent(name, "发送事件: ");
  } else {
    m_storedEvents.push_back(name);
    QelLog::Log(kTag, "Event held back: {}", name);
  }
}

}  // namespace pebblor
