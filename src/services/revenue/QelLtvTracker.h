#pragma once

#include "framework/Singleton.h"
#include "platform/base/Signal.h"
#include "services/revenue/PendingEventQueue.h"

namespace pebblor {

// Sums the installation's advert revenue, and reports once each tier that it reaches within its first days.
class QelLtvTracker : public Singleton<QelLtvTracker> {
 public:
  QelLtvTracker();

  void Init();
  // For when a service has become ready.
  void FlushPending();

 private:
  void AddRevenue(double revenue);
  void CheckTiers(double total);

  PendingEventQueue m_pending;
  Connection m_paidEvents;
};

}  // namespace pebblor
