/*
 * Runs a button in the scene that levels up one BaseDataInfo, either for its cost or for watching
 * an advert. Init binds nodes and listeners, Show supplies the data and the place, and Refresh
 * redraws the button then and on each message about gold or area levels. The tutorial switches the
 * whole node while Show and Hide switch only the canvas, so neither undoes the other.
 */
#include "scene/UpgradeUnlockUI.h"

#include "framework/AcNumMgr.h"
#include "framework/Util.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/BaseDataInfo.h"
#include "model/boosts/ADUpMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pebblor {

void UpgradeUnlockUI::Init() {
  // The canvas pointer also marks that Bind has run; a second run would add the click and message
  // listeners twice.
  if (!m_canvas) Bind();
  CheckTutorial();
}

void UpgradeUnlockUI::Bind() {
  Util::Bind(GetNode(), m_canvas, "Canvas");
  Util::Bind(*m_canvas, m_panelTr, "Image");
  Util::Bind(*m_canvas, m_anim, "Image");
  Util::Bind(*m_panelTr, m_imgLock, "Btn/bg_gray");
  Util::Bind(*m_panelTr, m_txtCash, "Text_money");
  Util::Bind(*m_panelTr, m_btnAD, "Btn_Free");
  m_anim->SetEnabled(false);
  m_panelTr->Get<Button>("Btn").onClick.AddListener([this] { OnUnlockClick(); });
  m_panelTr->Get<Button>("Btn_Free").onClick.AddListener([this] { OnADClick(); });

  m_listeners.Add(SendType::GoldChange, this, &UpgradeUnlockUI::Refresh);
  m_listeners.Add(SendType::TutorialChange, this, &UpgradeUnlockUI::CheckTutorial);
  m_listeners.Add(SendType::AreaLvUp, this, &UpgradeUnlockUI::Refresh);
}

void UpgradeUnlockUI::Show(BaseDataInfo& info, Vec3 position) {
  m_info = &info;
  GetNode().SetPosition(position);
  m_canvas->SetActive(true);
  Refresh();
}

void UpgradeUnlockUI::Hide() { m_canvas->SetActive(false); }

void UpgradeUnlockUI::CheckTutorial() { GetNode().SetActive(!TutorialMgr::InBaseTutorial()); }

void UpgradeUnlockUI::Refresh() {
  // Messages can arrive before the first Show or while the canvas is hidden.
  if (!m_info || !m_canvas->ActiveSelf()) return;
  const double cost = m_info->GetCost();
  const bool canUpgrade = m_info->CanUpgrade();
  const bool isMax = m_info->IsMax();
  m_txtCash->SetText(AcNumMgr::ACNum(cost));
  m_panelTr->SetActive(!isMax);

  const bool locked = !canUpgrade || isMax;
  m_imgLock->SetActive(locked);
  // True only when the lock state has changed. Without this test, each gold message would reset
  // the animation.
  if (m_anim->Enabled() == locked) {
    m_anim->SetEnabled(!locked);
    m_anim->Reset();
  }
  m_btnAD->SetActive(!canUpgrade && !isMax && ADUpMgr::DrawFlyReward() >= cost);
}

void UpgradeUnlockUI::OnUnlockClick() {
  if (m_info && m_info->CanUpgrade() && !m_info->IsMax()) m_info->LvUp(false, true);
}

void UpgradeUnlockUI::OnADClick() {
  if (!m_info || m_info->IsMax()) return;
  // Captures the data itself, as Show may have given the button other data by the time the reward
  // comes.
  QelAdMgr::Instance().ShowRewardAD("FreeUpgrade", [info = m_info] { info->LvUp(true, true); });
}

}  // namespace pebblor
