#include "ui/missions/MissionRewardWindow.h"

#include "model/ads/QelAdMgr.h"
#include "platform/ui/Text.h"
#include "ui/missions/MissionClaims.h"

namespace pebblor {

void MissionRewardWindow::InitCtrl() {
  Bind(m_txtReward, "Root/bg/txtCount");
  OnSilentClick("Root/bg/Btn_closed", [this] { CloseWindow(); });
  OnSilentClick("Root/bg/Nothanks", [this] { CloseWindow(); });
  OnSilentClick("Root/bg/Btn_ADS", [this] {
    QelAdMgr::Instance().ShowRewardAD("DoubleMission", [this] {
      ClaimGroupBonus(2, GetNode());
      CloseWindow();
    });
  });
}

void MissionRewardWindow::OnPreOpen() { m_txtReward->SetText(FormatNumber(GroupBonus())); }

void MissionRewardWindow::OnPreClose() { ClaimGroupBonus(1, GetNode()); }

}  // namespace pebblor
