#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/outside/AdMediation.h"

namespace pebblor {

// Starts the five analytics services, and drives the game-analytics service itself.
class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  void Initialize();
  void OnApplicationResume();

  // Starts game analytics, which waits until the build it reports is known.
  void CreateGameEvents();

  // Held back, in memory, until game analytics has started.
  void TrackDesignEvent(const std::string& name);
  void TrackAdShown(AdFormat format, const std::string& placement);
  // Never held back: false when it did not go out.
  bool DispatchUserValueEventToGameEvents(const std::string& name);

 private:
  bool m_isGameEventsInitialized = false;
  std::vector<std::string> m_cachedGameEvents;
};

}  // namespace pebblor
