#include "ui/missions/MissionWindow.h"

#include "model/ads/QelAdMgr.h"
#include "model/missions/MissionMgr.h"
#include "platform/ui/Text.h"
#include "ui/missions/MissionClaims.h"

namespace pebblor {

void MissionWindow::InitCtrl() {
  Bind(m_viewTemplate, "Root/bg/Content/1");
  Bind(m_txtTotalReward, "Root/bg/Total/Reward_bg/txtReward");
  Bind(m_txtHint, "Root/bg/Total/txtHint");
  Bind(m_btnCollect, "Root/bg/Total/Btn_collect");
  Bind(m_btnAD, "Root/bg/Total/Btn_ADS");
  m_viewTemplate->SetActive(false);

  const Node& bonus = m_txtTotalReward->GetNode();
  CloseOnClick("Root/bg/Btn_closed");
  OnSilentClick("Root/bg/Total/Btn_collect", [&bonus] { ClaimGroupBonus(1, bonus); });
  OnSilentClick("Root/bg/Total/Btn_ADS", [&bonus] {
    QelAdMgr::Instance().ShowRewardAD("DoubleMission", [&bonus] { ClaimGroupBonus(2, bonus); });
  });
}

void MissionWindow::InitMsg() {
  m_listeners.Add(SendType::MissionValueChange, this, &MissionWindow::RefreshViews);
  m_listeners.Add(SendType::MissionComplete, this, &MissionWindow::Refresh);
  m_listeners.Add(SendType::MissionChange, this, &MissionWindow::Refresh);
}

void MissionWindow::Refresh() {
  RefreshViews();
  const bool allComplete = MissionMgr::Instance().IsCurMissionAllComplete();
  m_txtTotalReward->SetText(Format("x{0}", GroupBonus()));
  m_txtHint->SetActive(!allComplete);
  m_btnCollect->SetActive(allComplete);
  m_btnAD->SetActive(allComplete);
}

void MissionWindow::RefreshViews() {
  const std::vector<MissionInfo*> slots = MissionMgr::Instance().GetInfoList();
  while (m_viewList.size() < slots.size()) AddView();
  for (std::size_t i = 0; i < m_viewList.size(); ++i) m_viewList[i].SetData(i < slots.size() ? slots[i] : nullptr);
}

void MissionWindow::AddView() {
  const std::size_t index = m_viewList.size();
  Node& row = m_viewTemplate->Clone(m_viewTemplate->Parent());
  row.SetName(Format("Mission_{0}", index));
  m_viewList.emplace_back(row);
  OnSilentClick(Format("Root/bg/Content/{0}/Btn_collect", row.Name()),
                [this, index, &row] { OnViewClick(*m_viewList[index].Mission(), row.Get("Btn_collect")); });
}

void MissionWindow::OnViewClick(MissionInfo& mission, const Node& button) {
  if (mission.CanComplete()) return ClaimMission(mission, button);
  if (mission.State() == MissionState::Complete) return;
  CloseWindow();
  mission.GotoTarget();
}

}  // namespace pebblor
