#pragma once

#include "framework/Singleton.h"

namespace pebblor {

struct AdInfo;

// Reports paid impressions to an advertising platform. It does nothing unless the settings switch it on and that
// platform has started.
class VideoAdRevenueMgr : public Singleton<VideoAdRevenueMgr> {
 public:
  void Init();
  void TrackMediationAdRevenue(const AdInfo& info) const;

 private:
  bool m_initRequested = false;
  bool m_isInitialized = false;
};

}  // namespace pebblor
