/*
 * Leads the player through kPages, with m_curHintID as the place reached. A press closes the open
 * page in OnUpdate, and CloseHint runs that page's onTap, which may turn the page, move
 * TutorialMgr to another state, or both. NextHint is the one method that advances the index, and
 * it is also called from outside through GameScreens. CheckTutorial sets the finger and the speed
 * button from the tutorial's state after a tap, on a change of state, and when a covering window
 * goes away.
 */
#include "ui/hud/GuideWindow.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/SettingsMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/content/Props.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Picking.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTrigger.h"
#include "scene/CameraCtrl.h"
#include "scene/transport/sand/SandCtrl.h"

namespace pebblor {
namespace {

// A camera size.
constexpr float kShipView = 3.5f;

// Does not turn the page: after Welcome the index stays at 0 until some other caller runs
// NextHint.
void StartShip(GuideWindow&) {
  SandCtrl::Instance().SetShipWork();
  CameraCtrl::Instance().LookAtTarget(SandCtrl::Instance().GetShipLookTarget(), kShipView);
}

void TurnPage(GuideWindow& window) { window.NextHint(); }

// A child of "Root/Hints".
struct Page {
  std::string_view name;
  // Runs when a tap closes the page. A page without one waits for a caller of NextHint to turn it.
  void (*onTap)(GuideWindow&) = nullptr;
};

// In the order of the tutorial, which each caller of NextHint relies on.
constexpr std::array<Page, 9> kPages{{
    {"Welcome", StartShip},
    {"SandUpgraded",
     [](GuideWindow& window) {
       // One tap does two things: it opens the next page, BucketFull, and moves the tutorial to
       // UpgradeGrape.
       window.NextHint();
       TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::UpgradeGrape);
     }},
    {"BucketFull", TurnPage},
    {"TruckComes", [](GuideWindow&) { TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::WorkerDesc); }},
    {"Crane"},
    {"FirstBrick", TurnPage},
    {"TapMachine"},
    {"TapOffice"},
    {"Farewell", [](GuideWindow&) { TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::UpgradeOffice); }},
}};

// Seconds that the bar takes to fill, and to drain.
constexpr float kMaxAccTime = 0.5f;
constexpr float kHeldScale = 0.9f;

// One open window is taken to be the guide itself, so two or more mean that something lies over
// it.
bool IsCovered() { return WindowMgr::Instance().OpenList().size() > 1; }

}  // namespace

void GuideWindow::InitCtrl() {
  BindHints();
  Bind(m_clickGuide, "Root/Click");
  Bind(m_btnAddSpeed, "Root/Btn_AddSpeed");
  Bind(m_speedFinger, "Root/Btn_AddSpeed/Click");
  Bind(m_addSpeedFillBg, "Root/SpeedSlider");
  Bind(m_imgAddSpeedFill, "Root/SpeedSlider/slider");
  for (Node* node : {m_clickGuide, m_btnAddSpeed, m_speedFinger, m_addSpeedFillBg}) node->SetActive(false);

  PointerTrigger& trigger = GetNode().Get<PointerTrigger>("Root/Btn_AddSpeed");
  trigger.onDown.AddListener([this] { OnBtnDown(); });
  trigger.onUp.AddListener([this] { OnBtnUp(); });
}

// The template holds the tutorial's pages and nothing else, so that no page goes unseen and no step lacks its page.
void GuideWindow::BindHints() {
  const Node& hints = GetNode().Get("Root/Hints");
  // Binding in the order of kPages is what lets m_curHintID index both m_hintList and kPages.
  for (const Page& page : kPages) Bind(m_hintList.emplace_back(), Format("Root/Hints/{0}", page.name));
  // The check the other way round: a child that no entry of kPages names stops the window with a
  // ContentError. A new page therefore needs both a child in the template and an entry in the
  // table.
  for (const Node& child : hints.Children()) {
    if (std::ranges::none_of(kPages, [&](const Page& page) { return page.name == child.Name(); })) {
      throw ContentError(child.Path() + " is not a page of the tutorial");
    }
  }
}

void GuideWindow::InitMsg() {
  m_listeners.Add(SendType::BaseTutorialStateChange, this, &GuideWindow::CheckTutorial);
  m_listeners.Add(SendType::OpenWindowChange, this, &GuideWindow::OnOpenWindowChange);
}

void GuideWindow::OnUpdate() {
  UpdateHold();
  if (m_clickGuide->ActiveSelf()) AimClickGuide();
  if (!m_curHint || !Input::PointerPressed()) return;
  // m_curHint is emptied before onTap runs, because NextHint may set it to the following page.
  // Clearing it afterwards would lose that page, and no tap could close it.
  std::exchange(m_curHint, nullptr)->SetActive(false);
  CloseHint();
  // NextHint may just have hidden the finger and the speed button, so both are set again from the
  // tutorial's state.
  CheckTutorial();
}

void GuideWindow::NextHint() {
  m_curAccTime = 0;
  m_speedUp = false;
  for (Node* node : {m_clickGuide, m_btnAddSpeed, m_addSpeedFillBg}) node->SetActive(false);
  ShowHint(++m_curHintID);
}

void GuideWindow::ShowHint(int id) {
  if (m_curHint) m_curHint->SetActive(false);
  // The index may run past the end: the nine pages are 0 to 8, and a NextHint at 8 makes it 9.
  // Then no page is shown, and CloseHint has its own guard for the same case.
  m_curHint = id >= 0 && id < std::ssize(m_hintList) ? m_hintList[id] : nullptr;
  if (m_curHint) m_curHint->SetActive(true);
}

void GuideWindow::CloseHint() {
  if (m_curHintID >= std::ssize(kPages)) return;
  if (const auto onTap = kPages[m_curHintID].onTap) onTap(*this);
}

void GuideWindow::CheckTutorial() {
  const bool canAddSpeed = TutorialMgr::CanAddSpeed();
  // The finger changes only when the button appears or goes. A player who has pressed the button,
  // which hides the finger, does not see it again while the button stays.
  if (m_btnAddSpeed->ActiveSelf() != canAddSpeed) m_speedFinger->SetActive(canAddSpeed);
  m_btnAddSpeed->SetActive(canAddSpeed);
  m_btnAddSpeed->SetLocalScale(1);
  m_addSpeedFillBg->SetActive(canAddSpeed && m_curAccTime > 0);

  const bool awaitsTap = TutorialMgr::CantMove(false) || TutorialMgr::CurState() == BaseTutorialState::Forklift;
  m_clickGuide->SetActive(awaitsTap && !IsCovered());
}

// A tap on the wrong area takes the camera away, and the player cannot drag it back yet.
void GuideWindow::AimClickGuide() {
  if (!CameraCtrl::Instance().Target()) TutorialMgr::Instance().LookAtStep();
  const Node* target = CameraCtrl::Instance().Target();
  const std::optional<Vec2> point = target ? Picking::ScreenPointOf(*target) : std::nullopt;
  // Without a target, or without a screen point for it, the finger keeps its last place.
  if (point) m_clickGuide->SetPosition(Canvas::ScreenToInterface(*point));
}

void GuideWindow::OnOpenWindowChange() {
  if (IsCovered()) {
    // When the cover goes and a page is open, the finger stays away; the tap that closes the page
    // runs CheckTutorial.
    m_clickGuide->SetActive(false);
  } else if (!m_curHint) {
    CheckTutorial();
  }
}

void GuideWindow::OnBtnDown() {
  m_speedFinger->SetActive(false);
  SettingsMgr::Instance().Vibrate(HapticPreset::LightImpact);
  m_speedUp = true;
  m_btnAddSpeed->SetLocalScale(kHeldScale);
  m_addSpeedFillBg->SetActive(true);
}

void GuideWindow::OnBtnUp() {
  m_speedUp = false;
  // The bar is left showing here, as UpdateHold hides it once it has drained.
  m_btnAddSpeed->SetLocalScale(1);
}

void GuideWindow::UpdateHold() {
  // Runs in every frame of the hold, also when the bar is full; the bar only displays the hold and
  // does not limit it.
  if (m_speedUp) TutorialMgr::Instance().SpeedUp();
  // Fills and drains at the same rate within 0 to kMaxAccTime. A hold of 0.3 seconds fills 0.3 /
  // 0.5 = 0.6 of the bar, which takes another 0.3 seconds to empty.
  m_curAccTime = std::clamp(m_curAccTime + (m_speedUp ? Time::Delta() : -Time::Delta()), 0.f, kMaxAccTime);
  m_imgAddSpeedFill->SetFillAmount(m_curAccTime / kMaxAccTime);
  if (!m_speedUp && m_curAccTime == 0) m_addSpeedFillBg->SetActive(false);
}

}  // namespace pebblor
