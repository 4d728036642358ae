/*
 * Shows one research and carries out what the player chooses for it. OpenWindow sets m_info, which
 * the rest of the code reads; Refresh then picks the buttons by state, while RefreshTime redraws
 * just the progress, the time left and the skip price. Taps change the model, and the
 * ResearchUnlock message brings the window up to date after a claim. A completed research is
 * claimed both on opening and when ResearchComplete arrives while the window listens.
 */
#include "ui/research/ResearchUpgradeWindow.h"

#include "framework/AcNumMgr.h"
#include "framework/LangKey.h"
#include "framework/SoundMgr.h"
#include "model/ads/QelAdMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/research/ResearchGroup.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/MsgTipWindow.h"

namespace pebblor {
namespace {

// The buttons that hurry a research take the place of the one that starts it, where a double tap would hit them.
constexpr double kDoubleTapSeconds = 0.4;

void Refuse(std::string_view reason) {
  SoundMgr::PlayClick();
  MsgTipWindow::ShowTip(reason);
}

}  // namespace

void ResearchUpgradeWindow::OpenWindow(ResearchInfo& info) {
  ResearchUpgradeWindow& window = Instance();
  window.m_info = &info;
  // An open window is only pointed at the new research, and OnPreOpen is called by hand to claim
  // and redraw it.
  window.HasOpen() ? window.OnPreOpen() : Open();
}

void ResearchUpgradeWindow::InitCtrl() {
  m_tile = ResearchTile(GetNode().Get("Root/bg/Up01"));
  Bind(m_txtContentTitle, "Root/bg/Content/bg/Text");
  Bind(m_txtDesc, "Root/bg/Content/bg/txtDesc");
  Bind(m_imgFill, "Root/bg/Content/bg/Slider_bg/Slider");
  Bind(m_txtFill, "Root/bg/Content/bg/Slider_bg/Text");
  Bind(m_timeTr, "Root/bg/Accept/Time");
  Bind(m_txtTime, "Root/bg/Accept/Time/Text");
  Bind(m_txtSkipCost, "Root/bg/Accept/Btn_FinishNow/txtCost");
  Bind(m_txtResearchCost, "Root/bg/Accept/Btn_Research/txtCost");
  Bind(m_lockHint, "Root/bg/Accept/Locked");

  CloseOnClick("Root/bg/Btn_closed");
  m_btnSkip = &OnSilentClick("Root/bg/Accept/Btn_FinishNow", [this] { OnSkipClick(); }).GetNode();
  m_btnReduce = &OnSilentClick("Root/bg/Accept/Btn_Reduce", [this] { OnReduceClick(); }).GetNode();
  m_btnFinished = &OnSilentClick("Root/bg/Accept/Btn_finished", [this] { CloseWindow(); }).GetNode();
  m_btnResearch = &OnSilentClick("Root/bg/Accept/Btn_Research", [this] { OnResearchClick(); }).GetNode();
}

void ResearchUpgradeWindow::OnPreOpen() {
  // m_info is null until the first OpenWindow, and everything below dereferences it.
  if (!m_info) return CloseWindow();
  // Claiming comes first so that Refresh draws the state after the claim.
  ClaimIfComplete();
  Refresh();
}

void ResearchUpgradeWindow::InitMsg() {
  m_listeners.Add(SendType::ResearchComplete, this, &ResearchUpgradeWindow::ClaimIfComplete);
  m_listeners.Add(SendType::ResearchUnlock, this, &ResearchUpgradeWindow::Refresh);
}

void ResearchUpgradeWindow::OnUpdate() {
  // HasOpen is tested before m_info is used. The timer ticks only for a running research, as the
  // time of others stands still.
  if (HasOpen() && m_info->State() == ResearchState::Researching && m_checkTimer.Tick()) RefreshTime();
}

void ResearchUpgradeWindow::Refresh() {
  const ResearchInfo& info = *m_info;
  m_tile.Show(info);
  SetResearchTitle(m_txtContentTitle, info);
  SetResearchDesc(m_txtDesc, info);
  m_txtFill->GetNode().SetActive(!info.IsUnlock());
  m_timeTr->SetActive(!info.IsUnlock());
  m_btnSkip->SetActive(IsInResearch(info));
  m_btnReduce->SetActive(IsInResearch(info));
  m_btnFinished->SetActive(info.IsUnlock());
  m_btnResearch->SetActive(info.State() == ResearchState::CanUnlock);
  m_lockHint->SetActive(info.State() == ResearchState::Lock);
  m_txtResearchCost->SetText(AcNumMgr::ACNum(info.GetResearchCost()));
  RefreshTime();
}

void ResearchUpgradeWindow::RefreshTime() {
  // Restarts the interval, so that a redraw caused by a tap or a message is not followed at once
  // by a timed one.
  m_checkTimer.Reset();
  const float progress = m_info->GetTimeProgress();
  m_imgFill->SetFillAmount(progress);
  m_txtFill->SetText(FormatNumber(progress, "0%"));
  m_txtTime->SetText(TimeLeftText(*m_info));
  m_txtSkipCost->SetText(FormatNumber(m_info->GetSkipCost()));
}

void ResearchUpgradeWindow::ClaimIfComplete() const {
  // Makes the call harmless in other states, so callers need not check. It redraws nothing:
  // OnPreOpen does that itself, and the listener leaves it to ResearchUnlock.
  if (m_info->State() != ResearchState::ResearchComplete) return;
  SoundMgr::Instance().PlaySound("up");
  m_info->Unlock();
}

void ResearchUpgradeWindow::OnResearchClick() {
  // A group runs one research at a time. A completed one can still be the current one until it is
  // claimed, and then blocks the next as well.
  if (m_info->Group().CurResearch()) return Refuse(LangKey("The research queue is full"));
  if (CurrencyMgr::Instance().GetCoin() < m_info->GetResearchCost()) return Refuse(LangKey("Not much cash"));
  SoundMgr::Instance().PlaySound("cost");
  m_info->StartResearch();
  // Refresh swaps the buttons under the player's finger. A start at 10.0 makes skip and reduce
  // ignore taps until 10.4, in unscaled time, so that a changed game speed does not stretch or
  // shorten the wait.
  m_ignoreTapsUntil = Time::UnscaledNow() + kDoubleTapSeconds;
  Refresh();
}

void ResearchUpgradeWindow::OnSkipClick() const {
  if (Time::UnscaledNow() < m_ignoreTapsUntil) return;
  // The price is asked for again at the tap, since the label may be as old as the last timer tick.
  if (CurrencyMgr::Instance().Diamond() < m_info->GetSkipCost()) return Refuse(LangKey("Not much diamonds"));
  SoundMgr::Instance().PlaySound("up");
  m_info->Skip();
}

void ResearchUpgradeWindow::OnReduceClick() {
  if (Time::UnscaledNow() < m_ignoreTapsUntil) return;
  // The research is captured by itself because m_info may point to another one by the time the
  // advert has been watched. The reduction goes to the research it was asked for, while
  // RefreshTime draws the one now shown.
  QelAdMgr::Instance().ShowRewardAD("ResearchReduceTime", [this, info = m_info] {
    SoundMgr::Instance().PlaySound("up");
    info->ReduceTime();
    RefreshTime();
  });
}

}  // namespace pebblor
