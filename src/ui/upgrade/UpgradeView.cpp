/*
 * Shows one level record and sells its next level for gold or for an advert. Init binds the
 * controls, SetData attaches a record and its look, and Refresh redraws the texts, the stars and
 * the buttons from them, in that order of calls. Purchases go to the record's LvUp, and a count of
 * them decides in RefreshBtn whether the advert button may take the place of the price button.
 */
#include "ui/upgrade/UpgradeView.h"

#include <algorithm>

#include "framework/AcNumMgr.h"
#include "framework/Util.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/AreaInfo.h"
#include "model/areas/StatRow.h"
#include "model/tutorial/TutorialMgr.h"
#include "model/worlds/VehicleWord.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {
namespace {

constexpr Color kAffordableColor = Color::Rgb(0x0090FF);
constexpr Color kUnaffordableColor = Color::Rgb(0xBFBFBF);
// Paid upgrades before the free offer.
constexpr int kFreeUpgradeCount = 1;
// So that a player who is tapping away at the price does not start an advert by mistake.
constexpr Seconds kFreeDelay{1};

}  // namespace

void UpgradeView::Init() {
  const Node& row = GetNode();
  Util::Bind(row, m_imgIcon, "Icon");
  Util::Bind(row, m_txtLv, "txtLv");
  Util::Bind(row, m_txtDesc, "txtDesc");
  Util::Bind(row, m_btnUpgrade, "Btn_upgrade");
  // The same node as the line above: the button takes the taps, and its image takes the colour.
  Util::Bind(row, m_imgUpgradeBtn, "Btn_upgrade");
  Util::Bind(row, m_txtCost, "Btn_upgrade/gold");
  Util::Bind(row, m_imgFill, "Slider/imgFill");
  Util::Bind(row, m_starRoot, "StarRoot");
  Util::Bind(row, m_btnFree, "Btn_free");
}

void UpgradeView::SetData(BaseDataInfo& data) {
  // The window calls this on each refresh, so the same record returns early and the look and
  // sprite are not fetched again.
  if (std::exchange(m_data, &data) == &data) return;
  m_look = LookOf(data.Stat());
  Util::SetSprite(m_imgIcon, data.Row().iconStr, StatIconAtlas(data.Area()));
}

void UpgradeView::Refresh(bool open) {
  if (open) m_curUpgradeCount = 0;
  RefreshInfo();
  RefreshBtn();
}

bool UpgradeView::CanUpgrade() const { return m_data->CanUpgrade() && !m_data->IsMax(); }

void UpgradeView::Buy() {
  // Tutorial purchases do not count towards a free offer, except in the mining factory. Counted
  // before LvUp, so that a refresh set off by it sees the new number.
  if (!TutorialMgr::InBaseTutorial() || m_data->Area().Type() == AreaType::MiningFactory) ++m_curUpgradeCount;
  m_data->LvUp(m_data->IsTutorial(), true);
}

void UpgradeView::OnFreeClick() {
  QelAdMgr::Instance().ShowRewardAD("FreeUpgrade", [this] { SuccessAD(); });
}

void UpgradeView::SuccessAD() {
  m_curUpgradeCount = 0;
  m_data->LvUp(true, true);
}

void UpgradeView::RefreshInfo() {
  const int lv = m_data->Lv();
  const int max = m_data->MaxLv();
  Util::SetText(m_txtLv, "Level: {0}/{1}", lv, max);
  RefreshDesc();
  // The casts avoid integer division, which would give 0 for 3 of 10 and not 0.3. A cap of 0 gives
  // an empty bar.
  m_imgFill->SetFillAmount(max > 0 ? static_cast<float>(lv) / static_cast<float>(max) : 0);
  ShowStar(lv, max);
}

void UpgradeView::RefreshDesc() {
  const std::string& desc = m_data->Row().desc;
  if (m_look.namesVehicle) {
    Util::SetText(m_txtDesc, desc, VehicleWord(), ValueText());
  } else {
    Util::SetText(m_txtDesc, desc, ValueText());
  }
}

std::string UpgradeView::ValueText() const {
  const std::string_view pattern = m_look.valuePattern;
  if (pattern.empty()) return {};
  std::string value = FormatNumber(m_data->GetValue(true) + m_look.valueOffset, pattern);
  const float effect = m_data->SkillEffect();
  if (effect == 0) return value;
  // The bonus is worked out from the other form of the value and leaves valueOffset out. With 12
  // from GetValue(true), 10 from GetValue(false), an effect of 0.2 and the kAmount pattern, the
  // text is 12 and a green (+2).
  return Format("{0}<color=green>(+{1})</color>", value, FormatNumber(m_data->GetValue(false) * effect, pattern));
}

void UpgradeView::ShowStar(int lv, int max) {
  const int wanted = m_look.starCount > 0 ? m_look.starCount : m_starRoot->ChildCount();
  const int count = std::min(wanted, max);
  // As count is no more than max, max / count is at least 1. With 100 levels and 4 stars each star
  // stands for 25 levels, so level 60 fills 60 / 25 = 2.
  const int filled = count > 0 ? lv / (max / count) : 0;
  for (int i = 0; i < m_starRoot->ChildCount(); ++i) {
    Node& star = m_starRoot->Child(i);
    star.SetActive(i < count);
    star.Child(0).SetActive(i < filled);
  }
}

void UpgradeView::RefreshBtn() {
  const bool isMax = m_data->IsMax();
  const bool canUpgrade = CanUpgrade();
  m_imgUpgradeBtn->SetColor(canUpgrade ? kAffordableColor : kUnaffordableColor);
  if (isMax) {
    Util::SetText(m_txtCost, "Max");
  } else if (m_data->IsTutorial()) {
    Util::SetText(m_txtCost, "Free");
  } else {
    // Given as a key, so that a change of language cannot bring the last word back.
    Util::SetText(m_txtCost, "{0}", AcNumMgr::ACNum(m_data->GetCost()));
  }

  // Needs an upgrade paid for on this visit: a player who opens the window already short of gold
  // gets no offer.
  const bool freeUpgrade = m_look.takesFreeUpgrade && !canUpgrade && !isMax && m_curUpgradeCount >= kFreeUpgradeCount &&
                           QelAdMgr::Instance().IsRewardADReady();
  if (!freeUpgrade) {
    // Also cancels an offer still in its delay, which would otherwise swap the buttons after it
    // had lapsed.
    m_coDelayFree.Stop();
    ShowFree(false);
  } else if (!m_btnFree->GetNode().ActiveSelf() && !m_coDelayFree.IsRunning()) {
    // Started once: while the delay runs or the button shows, further refreshes leave it alone, so
    // frequent gold changes cannot keep putting the offer off.
    m_coDelayFree = StartRoutine(CoDelayFree());
  }
}

Routine UpgradeView::CoDelayFree() {
  co_await kFreeDelay;
  ShowFree(true);
}

void UpgradeView::ShowFree(bool free) {
  m_btnUpgrade->GetNode().SetActive(!free);
  m_btnFree->GetNode().SetActive(free);
}

}  // namespace pebblor
