/*
 * Runs the HUD's strip of boosts, with one ADUpView for each ADUpType. InitCtrl must come first,
 * since it builds the views and finds the nodes that the other steps use. OnPreOpen redraws from
 * the models, messages then bring changes, and OnUpdate keeps the clocks moving.
 */
#include "ui/offers/ADUpPanel.h"

#include "framework/TimeText.h"
#include "framework/Util.h"
#include "model/boosts/ADUpMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/rewards/FlyRewardWindow.h"

namespace pebblor {

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kHiddenX = -200;
// The countdown is the strip's child and slides the other way, so it stays where it is on the screen.
constexpr float kInterADX = -75;

}  // namespace

void ADUpPanel::InitCtrl() {
  const Node& node = GetNode();
  for (const auto& type : kEnumerators<ADUpType>) {
    m_views.emplace_back(*ADUpMgr::Instance().GetInfo(type.value), node.Get("Content"));
  }
  Util::Bind(node, m_btnAircraft, "Aircraft");
  Util::Bind(node, m_trBtnStar, "Aircraft/Star");
  Util::Bind(node, m_totalUpTr, "Content/TotalUpTime");
  Util::Bind(node, m_txtTotalUpTime, "Content/TotalUpTime/Time/Text");
  Util::Bind(node, m_interADTr, "InterAD");
  Util::Bind(node, m_imgInterADFill, "InterAD/imgFill");
  Util::OnClick(node.Get<Button>("Aircraft"), [] { FlyRewardWindow::OpenWindow(FlyRewardType::Aircraft); });
}

// Nothing is heard while the HUD is closed, as it is for a change of world.
void ADUpPanel::OnPreOpen() {
  // A countdown left from before would otherwise stay until its next message.
  m_interADTr->GetNode().SetActive(false);
  for (ADUpView& view : m_views) {
    view.ChangeIcon();
    view.Refresh();
  }
  RefreshTotalSpeedUp();
  m_btnAircraft->SetActive(ADUpMgr::Instance().IsAircraftWaiting());
  // Does nothing unless a ShowADUpPanel message had slid the strip away, as m_isShow starts true.
  Slide(true);
}

void ADUpPanel::InitMsg() {
  m_listeners.Add(SendType::ADUpStateChange, this, &ADUpPanel::ADUpStateChange);
  m_listeners.Add(SendType::ShowAircraftBtn, [this] { m_btnAircraft->SetActive(true); });
  m_listeners.Add(SendType::HideAircraft, [this] { m_btnAircraft->SetActive(false); });
  m_listeners.Add(SendType::OpenWindowChange, this, &ADUpPanel::RefreshStars);
  m_listeners.Add(SendType::ShowADUpPanel, this, &ADUpPanel::Slide);
  m_listeners.Add(SendType::TotalSpeedUp, this, &ADUpPanel::RefreshTotalSpeedUp);
  m_listeners.Add(SendType::InterADTimeCount, this, &ADUpPanel::ShowInterADTime);
  m_listeners.Add(SendType::HideInterADTime, [this] { m_interADTr->GetNode().SetActive(false); });
}

void ADUpPanel::OnUpdate() {
  for (ADUpView& view : m_views) view.Update();
  // The null check covers updates that come before InitCtrl, when m_views is empty too.
  if (m_totalUpTr && m_totalUpTr->ActiveSelf() && m_totalUpTimer.Tick()) RefreshTotalSpeedUp();
}

void ADUpPanel::ADUpStateChange(ADUpType type) {
  for (ADUpView& view : m_views) {
    if (view.Type() == type) view.Refresh();
  }
}

void ADUpPanel::RefreshStars() {
  // The HUD itself counts as an open window, so a list of one shows the stars and a list of two
  // hides them.
  const bool onlyHudOpen = WindowMgr::Instance().OpenList().size() < 2;
  for (ADUpView& view : m_views) view.ShowStar(onlyHudOpen);
  m_trBtnStar->SetActive(onlyHudOpen);
}

void ADUpPanel::RefreshTotalSpeedUp() {
  const ADUpMgr& boosts = ADUpMgr::Instance();
  m_totalUpTr->SetActive(boosts.InTotalSpeedUp());
  m_txtTotalUpTime->SetText(MinutesText(boosts.GetTotalSpeedUpTimeSpan()));
}

void ADUpPanel::ShowInterADTime(float progress) {
  m_interADTr->GetNode().SetActive(progress < 1);
  m_imgInterADFill->SetFillAmount(progress);
}

// A call that changes nothing returns early, so a running tween goes on. Hiding moves the strip to
// -200 and the countdown to -75 + 200 = 125; the sum is -75, the same as 0 and -75 when shown.
// Both tweens need the same time for that sum to hold on the way, and the old ones are killed
// first so that they do not pull against the new.
void ADUpPanel::Slide(bool show) {
  if (std::exchange(m_isShow, show) == show) return;
  const float x = show ? 0 : kHiddenX;
  m_tweener.Kill();
  m_tweener = Tween::AnchoredMoveX(*GetNode().GetComponent<RectTransform>(), x, kSlideTime);
  m_tweenerInter.Kill();
  m_tweenerInter = Tween::AnchoredMoveX(*m_interADTr, kInterADX - x, kSlideTime);
}

}  // namespace pebblor
