/*
 * Opens the rating window at most once per saved game, by a saved count that is raised before the
 * window opens.
 */
#include "model/rating/RateMgr.h"

#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/tutorial/TutorialMgr.h"
#include "services/rating/QelRateMgr.h"

namespace pebblor {

void RateMgr::Init() { m_rateCount = LoadCount("RateCount"); }

void RateMgr::ShowRateWindow() {
  // A call during the tutorial leaves the count alone.
  if (TutorialMgr::InBaseTutorial() || m_rateCount > 0) return;
  m_rateCount += 1;
  Screens::Instance().OpenRateWindow();
}

void RateMgr::ShowRate() { QelRateMgr::ShowRate(); }

}  // namespace pebblor
