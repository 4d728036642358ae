#pragma once

#include "framework/Singleton.h"
#include "services/revenue/PendingEventQueue.h"

namespace pebblor {

// Five independent sums of advert revenue. Each tells every configured service when it reaches its threshold, and
// starts again from nothing.
class RevenueThresholds : public Singleton<RevenueThresholds> {
 public:
  RevenueThresholds();

  // In US dollars.
  void Accumulate(double revenue);
  // For when a service has become ready.
  void FlushPendingRevenueEvents() { m_pendingRevenueEvents.Flush(); }

 private:
  PendingEventQueue m_pendingRevenueEvents;
};

}  // namespace pebblor
