#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"

namespace pebblor {

// Events for the mediation service's own channel. They are held back, in memory, until it has started.
class MediationEventTracker : public Singleton<MediationEventTracker> {
 public:
  // Sends what was held back, then "app_open".
  void OnMediationSdkInitialized();

  void TrackAdView() { TrackEvent("ad_view"); }
  void TrackAdClicked() { TrackEvent("ad_clicked"); }

 private:
  void TrackEvent(const std::string& name);

  bool m_isMediationInitialized = false;
  std::vector<std::string> m_storedEvents;
};

}  // namespace pebblor
