/*
 * Leads the player through a chest tap by tap: each reward in turn, then a summary, then closing.
 * m_showCount holds the position in that sequence, and m_canClose blocks taps while a reward is
 * still being animated. A reveal runs from Reveal through the pop-in tween to OnRevealed, which
 * accepts taps again at once for gold and after the level bar has run for a card. OpenWindow must
 * supply the chest and its rewards before the window opens.
 */
#include "ui/rewards/ChestWindow.h"

#include <algorithm>

#include "framework/LangKey.h"
#include "framework/SoundMgr.h"
#include "model/ads/QelAdMgr.h"
#include "model/chests/ChestMgr.h"
#include "model/chests/RefChest.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/managers/ManagerShowWindow.h"

namespace pebblor {
namespace {

// From a tap to the grant, and the part of that in which the card waits for the lid.
constexpr float kRevealSeconds = 0.5f;
constexpr float kLidSeconds = 0.12f;

// Null for gold.
ManagerCardInfo* CardOf(const ChestRewardData& reward) {
  const bool isCard = reward.rewardType == ChestRewardType::Manager;
  return isCard ? ManagerCardMgr::Instance().GetCardInfo(reward.rewardID) : nullptr;
}

}  // namespace

void ChestWindow::OpenWindow(const RefChest& refChest, std::vector<ChestRewardData> rewards, ChestShowing showing) {
  ChestWindow& window = Instance();
  // A chest that is still being shown makes way.
  window.CloseWindow();
  // Set only after the close above, whose OnPreClose stops the old animations and forgets the old
  // chest.
  window.m_curRefChest = &refChest;
  window.m_advertAtClose = refChest.chestRarity == ChestRarity::FreeMgr && showing == ChestShowing::First;
  window.m_rewardList = std::move(rewards);
  Open();
}

void ChestWindow::InitCtrl() {
  Bind(m_viewParent, "panel");
  m_rows = RowList(m_viewParent->Get("item"));

  Bind(m_infoTr, "Info");
  Node& item = m_infoTr->Get("item");
  m_infoView = ChestRewardView(item, "Reward/imgIcon", "Reward/txtCount");
  m_level = CardLevelBar(item, {"Slider/imgFill", "Lv/txtLv", "Slider/txtExp"}, LangKey("Lv {0}"));
  Bind(m_txtName, "Info/item/txtName");
  Bind(m_trLv, "Info/item/Lv");
  Bind(m_slider, "Info/item/Slider");

  Bind(m_imgChest, "imgIcon/Icon");
  Bind(m_imgOpenChest, "imgIcon/Icon/Open");
  Bind(m_animChest, "imgIcon/Icon");
  Bind(m_tip, "imgIcon/tip");
  Bind(m_txtTip, "imgIcon/tip/Text");
  OnSilentClick("btnClose", [this] { OnWindowClick(); });
}

void ChestWindow::OnPreOpen() {
  if (!m_curRefChest) return CloseWindow();
  m_showCount = 0;
  m_canClose = true;
  Util::SetSprite(m_imgChest, m_curRefChest->iconStr);
  Util::SetSprite(m_imgOpenChest, m_curRefChest->iconStr + "_open");
  m_animChest->Reset();
  m_viewParent->SetActive(false);
  m_infoTr->SetActive(false);
  m_tip->SetActive(true);
  BuildSummary();
  RefreshTip();
}

void ChestWindow::BuildSummary() {
  m_rows.Show(m_rewardList.size(),
              [this](Node& cell) { m_viewList.emplace_back(cell, "bg/Reward/imgIcon", "bg/Reward/Text"); });
  for (std::size_t i = 0; i < m_rewardList.size(); ++i) m_viewList[i].SetData(m_rewardList[i]);
}

void ChestWindow::OnWindowClick() {
  // Taking the flag down lets one tap through. It stays down until OnRevealed, the level bar or
  // ShowSummary raises it.
  if (!std::exchange(m_canClose, false)) return;
  SoundMgr::PlayClick();
  // With three rewards, taps one to three reveal them, the fourth shows the summary and makes the
  // count 4, and the fifth finds 4 > 3 and closes. With one reward the first tap makes the count
  // 2, so the second closes. With none, the first tap goes straight to the summary.
  if (m_showCount > RewardCount()) {
    CloseWindow();
    if (m_advertAtClose) QelAdMgr::Instance().ShowInterstitialAD();
    return;
  }
  m_showCount < RewardCount() ? Reveal(m_rewardList[m_showCount]) : ShowSummary();
  // A single reward needs no summary.
  m_showCount += RewardCount() == 1 ? 2 : 1;
  RefreshTip();
}

void ChestWindow::Reveal(const ChestRewardData& reward) {
  m_animChest->SetTrigger("Click");
  m_infoView.SetData(reward, "x{0}");
  const ManagerCardInfo* card = CardOf(reward);
  Util::SetText(m_txtName, card ? std::string_view(card->RefCard().name) : "Cash");
  m_trLv->SetActive(card != nullptr);
  m_slider->SetActive(card != nullptr);
  // The rewards are already granted, so the card's present values would give away the result; the
  // bar starts from the level and pieces it had before.
  if (card) m_level.ShowAsWas(*card, reward.lastLv, reward.lastPiece);

  m_infoTr->SetActive(true);
  m_infoTr->SetLocalScale(0);
  // The scale of 0 hides the card during the delay of 0.12 seconds. Growing takes the other 0.38,
  // so the whole lasts kRevealSeconds.
  m_popIn = Tween::Scale(*m_infoTr, 1, kRevealSeconds - kLidSeconds).SetDelay(kLidSeconds).SetEase(Ease::OutBack);
  // The reward is captured by value, so the callback does not depend on the list's element.
  m_popIn.OnComplete([this, reward] { OnRevealed(reward); });
}

void ChestWindow::OnRevealed(const ChestRewardData& reward) {
  const ManagerCardInfo* card = CardOf(reward);
  if (!card) {
    m_canClose = true;
    return;
  }
  m_level.Run(*card, reward.lastLv, [this] { m_canClose = true; });
  // A card that was at level 0 before this reward also gets a window of its own.
  if (reward.lastLv == 0) ManagerShowWindow::OpenWindow(*card, reward.lastLv);
}

void ChestWindow::ShowSummary() {
  m_infoTr->SetActive(false);
  m_viewParent->SetActive(true);
  m_tip->SetActive(false);
  m_animChest->SetTrigger("Stop");
  m_canClose = true;
}

// The count runs past the number of rewards at the summary, where 3 - 4 would give -1, hence the
// lower limit of 0.
void ChestWindow::RefreshTip() const { m_txtTip->SetText(FormatNumber(std::max(RewardCount() - m_showCount, 0))); }

void ChestWindow::OnPreClose() {
  // Stops the two animations whose callbacks would otherwise change m_canClose, or open the
  // manager's window, after this one has closed.
  m_popIn.Kill();
  m_level.Stop();
  ChestMgr::Instance().ForgetShownChest();
}

}  // namespace pebblor
