/*
 * Shows a research tile with a mark for its state: a tip and a clock while in research, a check
 * once unlocked, and a lock otherwise. SetData must come before the first update or tap, as both
 * read m_info, and again after a change of state, since OnUpdate moves only the clock.
 */
#include "ui/research/ResearchInfoView.h"

#include "model/research/ResearchInfo.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/research/ResearchUpgradeWindow.h"

namespace pebblor {
namespace {

constexpr Color kBarredColor = Color::Rgb(0xC64343);

}  // namespace

void ResearchInfoView::OnCreate() {
  const Node& node = GetNode();
  m_tile = ResearchTile(node);
  Util::Bind(node, m_imgTip, "Icon_tip");
  Util::Bind(node, m_imgLock, "lock");
  Util::Bind(node, m_animLock, "lock");
  Util::Bind(node, m_timeTr, "Slider");
  Util::Bind(node, m_imgFill, "Slider/Slider_bg/Slider");
  Util::Bind(node, m_txtTime, "Slider/Time");
  Util::OnClick(node.Get<Button>("Icon"), [this] { ResearchUpgradeWindow::OpenWindow(*m_info); });
}

void ResearchInfoView::SetData(ResearchInfo& info) {
  m_info = &info;
  // Stops a lock animation that PlayLockAnim may have left running.
  m_animLock->Reset();
  m_animLock->SetEnabled(false);
  m_tile.Show(info);

  const bool inResearch = IsInResearch(info);
  const bool showTip = inResearch || info.IsUnlock();
  m_imgTip->GetNode().SetActive(showTip);
  Util::SetSprite(m_imgTip, inResearch ? "Icon_Tip" : "Icon_Check");
  m_imgLock->GetNode().SetActive(!showTip);
  // The colour tells a lock that can be opened now from one that is still barred.
  m_imgLock->SetColor(info.State() == ResearchState::CanUnlock ? kResearchDoneColor : kBarredColor);
  m_timeTr->SetActive(inResearch);
  if (inResearch) RefreshTime();
}

void ResearchInfoView::PlayLockAnim() const {
  // The reset lets a repeated call start the animation afresh.
  m_animLock->Reset();
  m_animLock->SetEnabled(true);
}

void ResearchInfoView::OnUpdate() {
  if (m_info->State() == ResearchState::Researching && m_checkTimer.Tick()) RefreshTime();
}

void ResearchInfoView::RefreshTime() {
  // Makes the next tick come a full interval after this draw, whether SetData or OnUpdate asked
  // for it.
  m_checkTimer.Reset();
  m_imgFill->SetFillAmount(m_info->GetTimeProgress());
  m_txtTime->SetText(TimeLeftText(*m_info));
}

}  // namespace pebblor
