/*
 * Lists the current missions and, when all are complete, offers the group bonus, plain or doubled
 * for an advert. Refresh redraws everything and RefreshViews only the rows, whose views AddView
 * makes. A tap on a row goes to OnViewClick, which claims the mission or leads to its target.
 */
#include "ui/missions/MissionWindow.h"

#include "model/missions/MissionMgr.h"
#include "platform/ui/Text.h"
#include "ui/missions/MissionClaims.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

void MissionWindow::InitCtrl() {
  m_rows = RowList(GetNode().Get("Root/bg/Content/1"));
  Bind(m_txtTotalReward, "Root/bg/Total/Reward_bg/txtReward");
  Bind(m_txtHint, "Root/bg/Total/txtHint");
  Bind(m_btnCollect, "Root/bg/Total/Btn_collect");
  Bind(m_btnAD, "Root/bg/Total/Btn_ADS");

  // This refers to the node itself, so the handlers can use it after InitCtrl returns.
  const Node& bonus = m_txtTotalReward->GetNode();
  CloseOnClick("Root/bg/Btn_closed");
  OnSilentClick("Root/bg/Total/Btn_collect", [&bonus] { ClaimGroupBonus(1, bonus); });
  OnSilentClick("Root/bg/Total/Btn_ADS", AfterAdvert("DoubleMission", [&bonus] { ClaimGroupBonus(2, bonus); }));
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
  // Show comes first, because the loop needs a view in m_viewList for each slot.
  m_rows.Show(slots.size(), [this](Node& row) { AddView(row); });
  for (std::size_t i = 0; i < slots.size(); ++i) m_viewList[i].SetData(*slots[i]);
}

// The handler keeps an index, since a pointer to the view would dangle once m_viewList grows and
// moves its elements. The row is named first because the click path is built from its name: the
// third is Mission_2.
void MissionWindow::AddView(Node& row) {
  const std::size_t index = m_viewList.size();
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
