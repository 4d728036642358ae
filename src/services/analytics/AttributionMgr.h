#pragma once

#include <string>

#include "framework/Singleton.h"
#include "platform/base/Signal.h"
#include "platform/outside/EventParams.h"

namespace pebblor {

// The attribution service. Without a developer key it stays off. It holds nothing back.
class AttributionMgr : public Singleton<AttributionMgr> {
 public:
  static bool IsConfigured();

  void Init();
  // Whether the event went out. The two events of a shown advert go out 50 times each in the installation's life.
  bool LogEvent(const std::string& name, const EventParams& values = {});

 private:
  void RegisterForUninstallToken();

  Connections m_serviceEvents;
  bool m_isInitialized = false;
};

}  // namespace pebblor
