#pragma once

#include <string>

#include "framework/Singleton.h"
#include "platform/base/Signal.h"
#include "platform/outside/EventParams.h"

namespace pebblor {

// The second attribution service. It holds nothing back.
class SecondAttributionMgr : public Singleton<SecondAttributionMgr> {
 public:
  void Init();
  void LogEvent(const std::string& name, const EventParams& values = {});

 private:
  Connection m_paidEvents;
};

}  // namespace pebblor
