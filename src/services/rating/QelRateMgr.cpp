/*
 * Asks the device for its rating dialogue; a failure is logged, not passed on.
 */
#include "services/rating/QelRateMgr.h"

#include "platform/outside/Device.h"
#include "services/common/QelLog.h"

namespace pebblor {

void QelRateMgr::ShowRate() {
  Guarded("QelRateMgr", "ShowRate failed: ", [] { Device::Current().ShowRatingDialog(); });
}

}  // namespace pebblor
