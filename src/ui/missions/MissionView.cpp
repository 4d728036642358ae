/*
 * Fills a mission row's nodes from a MissionInfo and dresses its button for the mission's state.
 * The constructor finds the nodes once, and SetData then redraws them, ending with RefreshButton.
 * The row handles no taps: MissionWindow does, and asks Mission() which mission the row holds.
 */
#include "ui/missions/MissionView.h"

#include "framework/Util.h"
#include "model/missions/MissionMgr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/missions/MissionClaims.h"

namespace pebblor {

namespace {

constexpr Color kDoneColor = Color::Rgb(0x00E5BE);
constexpr Color kGoColor = Color::Rgb(0x37BC00);

}  // namespace

MissionView::MissionView(Node& go) : m_go(&go) {
  Util::Bind(go, m_txtDesc, "top/Text");
  Util::Bind(go, m_imgIcon, "top/Icon_sign");
  Util::Bind(go, m_imgFill, "Reward_bg/Slider/imgFill");
  Util::Bind(go, m_txtFill, "Reward_bg/Slider/Text");
  Util::Bind(go, m_txtReward, "Reward_bg/txtReward");
  Util::Bind(go, m_imgReward, "Reward_bg/txtReward/Image");
  Util::Bind(go, m_btnComplete, "Btn_collect");
  Util::Bind(go, m_imgBtnComplete, "Btn_collect/Image");
  Util::Bind(go, m_txtBtnComplete, "Btn_collect/Text");
  Util::Bind(go, m_imgMask, "mask");
}

// The mission is kept even when its type is Null; the hidden row then stays as last drawn.
void MissionView::SetData(MissionInfo& missionInfo) {
  m_missionInfo = &missionInfo;
  m_go->SetActive(missionInfo.Type() != MissionType::Null);
  if (!m_go->ActiveSelf()) return;

  MissionMgr::SetIcon(*m_imgIcon, missionInfo);
  MissionMgr::SetDesc(*m_txtDesc, missionInfo);
  MissionMgr::SetRewardIcon(*m_imgReward, missionInfo.GetRewardType());
  MissionMgr::SetRewardValue(*m_txtReward, missionInfo);
  ShowMissionProgress(missionInfo, *m_imgFill, *m_txtFill);
  RefreshButton();
}

// A claimable mission reads Collect in the done colour and one under way reads GO in the go
// colour; a complete one swaps the label for the button's image and turns on the mask.
void MissionView::RefreshButton() {
  const bool claimable = m_missionInfo->CanComplete();
  const bool complete = m_missionInfo->State() == MissionState::Complete;
  Util::SetText(m_txtBtnComplete, claimable ? "Collect" : "GO");
  m_txtBtnComplete->GetNode().SetActive(!complete);
  m_imgBtnComplete->SetActive(complete);
  m_imgMask->SetActive(complete);
  m_btnComplete->SetColor(claimable || complete ? kDoneColor : kGoColor);
}

}  // namespace pebblor
