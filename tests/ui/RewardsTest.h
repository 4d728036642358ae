#pragma once

#include "model/ads/QelAdMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "play/GameTest.h"

namespace pebblor {

// A test of windows that hand out rewards.
class RewardsTest : public GameTest {
 protected:
  // Rewarded adverts succeed at once, and no interstitial gets in the way.
  void StartWithoutAdverts() { StartPastTutorial({"REMOVE_AD_KEY 2"}); }

  void StartAdvert(std::string_view button) {
    ASSERT_TRUE(WaitUntil([] { return QelAdMgr::Instance().IsRewardADReady(); }, 10));
    Run(Format("tap {0}\n wait 0.5", button));
  }
  void FinishAdvert() { Run("wait 6"); }
  // A tap that got through just before the advert covered the screen.
  static void ClickUnderAdvert(std::string_view button) { NodePath::Get(button).GetComponent<Button>()->Click(); }

  static double Gold() { return CurrencyMgr::Instance().GetCoin(); }
  static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
};

}  // namespace pebblor
