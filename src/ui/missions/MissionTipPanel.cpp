/*
 * Shows one mission as a tip, either the current one or that of a chosen area, and lets a tap
 * claim it or lead to its target. While enabled, the panel listens for changes and looks the
 * mission up again at each. Once the whole group is complete, it offers the group's bonus instead.
 */
#include "ui/missions/MissionTipPanel.h"

#include "framework/Util.h"
#include "model/missions/MissionMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/missions/MissionClaims.h"
#include "ui/missions/MissionRewardWindow.h"

namespace pebblor {

void MissionTipPanel::SetUpgradeTip(AreaType areaType) {
  m_areaType = areaType;
  // An inactive panel only remembers the area, and OnEnable draws it later.
  if (IsActive()) RefreshCurMission();
}

void MissionTipPanel::OnCreate() {
  Util::Bind(GetNode(), m_curMissionPanel, "panel");
  const Node& panel = *m_curMissionPanel;
  Util::Bind(panel, m_doingTr, "doing");
  Util::Bind(panel, m_txtTitle, "doing/txtTitle");
  Util::Bind(panel, m_imgIcon, "doing/txtTitle/Image");
  Util::Bind(panel, m_txtPercent, "doing/slider/Text");
  Util::Bind(panel, m_imgPercent, "doing/slider/imgFill");
  Util::Bind(panel, m_completeTr, "complete");
  Util::Bind(panel, m_txtReward, "complete/txtReward");
  Util::Bind(panel, m_imgReward, "complete/txtReward/Image");
  Util::OnClick(GetNode().Get<Button>("panel"), [this] { OnClick(); });
}

void MissionTipPanel::OnEnable() {
  using enum SendType;
  for (const SendType type : {MissionTip, MissionChange, MissionValueChange, WorldChange, LangChange}) {
    m_listeners.Add(type, this, &MissionTipPanel::RefreshCurMission);
  }
  // Gold rewards follow the income.
  for (const SendType type : {MachineUpgrade, OfficeUpgrade})
    m_listeners.Add(type, this, &MissionTipPanel::RefreshReward);
  // Changes sent while the panel was disabled were not heard, so it catches up here.
  RefreshCurMission();
}

void MissionTipPanel::OnDisable() {
  m_listeners.Clear();
  // The pointer is not kept while no listener can renew it.
  m_curMission = nullptr;
}

// The panel has three states: a mission to show, no mission but a finished group, and neither, in
// which case it is hidden. The same pass picks between the "doing" and "complete" parts.
void MissionTipPanel::RefreshCurMission() {
  MissionMgr& missions = MissionMgr::Instance();
  m_curMission = m_areaType ? missions.GetAreaMission(*m_areaType) : missions.GetCurMission();
  const bool allComplete = missions.IsCurMissionAllComplete();
  if (m_curMission) {
    MissionMgr::SetDesc(*m_txtTitle, *m_curMission);
    MissionMgr::SetIcon(*m_imgIcon, *m_curMission);
    MissionMgr::SetRewardIcon(*m_imgReward, m_curMission->GetRewardType());
    RefreshReward();
    // Filled in even when the mission can be claimed, though the part that holds it is then
    // hidden.
    ShowMissionProgress(*m_curMission, *m_imgPercent, *m_txtPercent);
  } else if (allComplete) {
    MissionMgr::SetRewardIcon(*m_imgReward, RewardType::Diamond);
    m_txtReward->SetText(FormatNumber(GroupBonus()));
  }

  // A finished group counts as claimable without a current mission, so the "complete" part can
  // show the bonus.
  const bool claimable = allComplete || (m_curMission && m_curMission->CanComplete());
  m_doingTr->SetActive(!claimable);
  m_completeTr->SetActive(claimable);
  m_curMissionPanel->SetActive(m_curMission || allComplete);
}

void MissionTipPanel::RefreshReward() {
  // Without a mission the text may hold the group bonus, which a change of income must leave
  // alone.
  if (m_curMission) MissionMgr::SetRewardValue(*m_txtReward, *m_curMission);
}

// A tap that leads nowhere returns early and skips clickAction: one with nothing to claim, or one
// on an unfinished mission of a chosen area.
void MissionTipPanel::OnClick() {
  if (!m_curMission) {
    if (!MissionMgr::Instance().IsCurMissionAllComplete()) return;
    // Nothing is paid here; the reward window pays the bonus when it closes.
    MissionRewardWindow::Open();
  } else if (m_curMission->CanComplete()) {
    ClaimMission(*m_curMission, *m_curMissionPanel);
    // The claimed mission is done with, so the next one is fetched before another tap can reach
    // the old pointer.
    RefreshCurMission();
  } else {
    if (m_areaType) return;
    m_curMission->GotoTarget();
  }
  clickAction();
}

}  // namespace pebblor
