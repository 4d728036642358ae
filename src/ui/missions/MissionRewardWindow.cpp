/*
 * Offers the bonus of a finished mission group, single or doubled. Payment is tied to closing, so
 * each way out of the window passes through OnPreClose.
 */
#include "ui/missions/MissionRewardWindow.h"

#include "platform/ui/Text.h"
#include "ui/missions/MissionClaims.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

void MissionRewardWindow::InitCtrl() {
  Bind(m_txtReward, "Root/bg/txtCount");
  OnSilentClick("Root/bg/Btn_closed", [this] { CloseWindow(); });
  OnSilentClick("Root/bg/Nothanks", [this] { CloseWindow(); });
  OnSilentClick("Root/bg/Btn_ADS", AfterAdvert("DoubleMission", [this] { ClaimDouble(); }));
}

void MissionRewardWindow::OnPreOpen() { m_txtReward->SetText(FormatNumber(GroupBonus())); }

void MissionRewardWindow::OnPreClose() { ClaimGroupBonus(1, GetNode()); }

// The double has to be paid before closing. OnPreClose then asks for the single bonus, but the
// group is no longer complete and nothing more is paid.
void MissionRewardWindow::ClaimDouble() {
  ClaimGroupBonus(2, GetNode());
  CloseWindow();
}

}  // namespace pebblor
