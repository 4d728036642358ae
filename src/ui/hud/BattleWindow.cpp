/*
 * Builds the HUD's parts in InitCtrl and then keeps them current from messages. InitMsg ties
 * message types to Refresh methods, which read the model's managers afresh, and OnPreOpen runs the
 * same refreshes to catch up on opening. TopPanel and ADUpPanel get their InitCtrl, OnPreOpen,
 * InitMsg and ClearMsg calls from the matching steps here. OnUpdate handles what goes by the
 * frame: the camera, the double-income bar and the wait for a free chest.
 */
#include "ui/hud/BattleWindow.h"

#include "model/areas/AreaMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/chests/ChestMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ShopManagerMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/hud/ResearchBtnView.h"
#include "ui/hud/TopPanel.h"
#include "ui/managers/ManagerPositionWindow.h"
#include "ui/missions/MissionTipPanel.h"
#include "ui/missions/MissionWindow.h"
#include "ui/offers/ADUpPanel.h"
#include "ui/offers/DoubleRVWindow.h"
#include "ui/research/ResearchWindow.h"
#include "ui/rewards/FlyRewardProxy.h"
#include "ui/settings/SettingWindow.h"
#include "ui/shop/ShopWindow.h"
#include "ui/worlds/WorldWindow.h"

namespace pebblor {
namespace {

// Makes room for the marketing expert, who sits on the double-income button.
constexpr Vec2 kExpertLift{0, 100};

// The refreshes below compare steps with >, so the values of MgrTutorialType must stay in the
// order of the tutorial.
MgrTutorialType MgrTutorialStep() { return ManagerCardMgr::Instance().TutorialType(); }

}  // namespace

void BattleWindow::InitCtrl() {
  InitTop();
  InitBottom();
  InitRightBtns();
}

void BattleWindow::InitTop() {
  m_topPanel = &GetNode().Get("Root/Top/TopPanel").AddMissingComponent<TopPanel>();
  m_topPanel->InitCtrl(true);
  m_adUpPanel = &GetNode().Get("Root/Top/TopLayout/AD_Up").AddMissingComponent<ADUpPanel>();
  m_adUpPanel->InitCtrl();
  Bind(m_flyRewardProxy, "Root/FlyReward");
  m_flyRewardProxy->Init();
  Bind(m_incomeTr, "Root/Top/TopLayout/Income");
  Bind(m_txtIncome, "Root/Top/TopLayout/Income/Image/Text");
  GetNode().Get("Root/Top/Btn_study").AddMissingComponent<ResearchBtnView>();

  OpenOnClick<SettingWindow>("Root/Top/Btn_settings");
  OpenOnClick<WorldWindow>("Root/Top/Btn_map");
  OpenOnClick<ResearchWindow>("Root/Top/Btn_study");
}

void BattleWindow::InitBottom() {
  Bind(m_imgMissionTip, "Root/Bottom/Btns/BtnAchievement/Achievement/tip");
  Bind(m_missionGuideTr, "Root/Bottom/Btns/BtnAchievement/Click");
  // Hidden until CheckMissionGuide, which runs on GoldChange, finds an upgrade to point at.
  m_missionGuideTr->SetActive(false);
  m_missionTipPanel = &GetNode().Get("Root/Bottom/Btns/BtnAchievement").AddMissingComponent<MissionTipPanel>();
  // A tap on the card hides the finger without a refresh of the free chest; the timer in OnUpdate
  // brings the chest back.
  m_missionTipPanel->clickAction.AddListener([this] { m_missionGuideTr->SetActive(false); });
  Bind(m_doubleRVTimeTr, "Root/Bottom/btnDoubleRV/TimeSlider");
  m_doubleRVBar = DoubleRVTimeBar(*m_doubleRVTimeTr, "slider");
  Bind(m_marketingExpertTr, "Root/Bottom/btnDoubleRV/manager");

  OpenOnClick<MissionWindow>("Root/Bottom/Btns/BtnAchievement/Achievement");
  OnClick("Root/Bottom/Btns/BtnShop/Shop", [] { ShopWindow::OpenWindow(); });
  OpenOnClick<DoubleRVWindow>("Root/Bottom/btnDoubleRV");
}

void BattleWindow::InitRightBtns() {
  Bind(m_rectRightBtnsTr, "Root/Bottom/BtnsRight");
  // Read before any lift is applied, as RefreshRightBtns works out each later position from it.
  m_defaultRightBtnsPos = m_rectRightBtnsTr->AnchoredPosition();
  m_mgrFinger.Init(m_rectRightBtnsTr->GetNode());
  Bind(m_mgrNewTip, "Root/Bottom/BtnsRight/BtnManagers/bg/tip");
  m_mgrNewTip->SetActive(false);

  m_btnFreeChest = &OnClick("Root/Bottom/BtnsRight/BtnChest", &BattleWindow::OnFreeChestClick).GetNode();
  m_btnManagers = &OnClick("Root/Bottom/BtnsRight/BtnManagers", &BattleWindow::OnManagersClick).GetNode();
}

void BattleWindow::OnPreOpen() {
  m_topPanel->OnPreOpen();
  m_adUpPanel->OnPreOpen();
  RefreshMissionTip();
  RefreshDoubleRV();
  RefreshRightBtns();
  // Comes after RefreshRightBtns, so the buttons are shown or hidden before the finger is aimed at
  // one of them.
  RefreshMgrTutorial();
  RefreshIncome();
}

void BattleWindow::InitMsg() {
  m_topPanel->InitMsg();
  m_adUpPanel->InitMsg();

  using enum SendType;
  m_listeners.Add(MissionTip, this, &BattleWindow::RefreshMissionTip);
  m_listeners.Add(GoldChange, this, &BattleWindow::CheckMissionGuide);
  m_listeners.Add(HideMissionGuide, this, &BattleWindow::HideMissionGuide);
  m_listeners.Add(ShowFlyReward, m_flyRewardProxy, &FlyRewardProxy::Show);
  // The expert affects both the place of the buttons and the income, hence two listeners for one
  // message.
  m_listeners.Add(UnlockMarketingExpert, this, &BattleWindow::RefreshRightBtns);
  m_listeners.Add(UnlockMarketingExpert, this, &BattleWindow::RefreshIncome);
  m_listeners.Add(ShopManagerUnlock, this, &BattleWindow::RefreshIncome);
  m_listeners.Add(DoubleRVStateChange, this, &BattleWindow::RefreshDoubleRV);
  // Set by the message alone, not worked out from a count, so no refresh touches it. It stays
  // until OnManagersClick clears it.
  m_listeners.Add(MgrCardCountChange, [this] { m_mgrNewTip->SetActive(true); });
  m_listeners.Add(MgrTutorialChange, this, &BattleWindow::RefreshRightBtns);
  m_listeners.Add(MgrTutorialChange, this, &BattleWindow::RefreshMgrTutorial);
}

void BattleWindow::ClearMsg() {
  m_topPanel->ClearMsg();
  m_adUpPanel->ClearMsg();
}

void BattleWindow::OnUpdate() {
  // The list counts the HUD itself. With a second window open the camera input is interrupted, and
  // a pointer still held when that window closes does not go on dragging.
  if (WindowMgr::Instance().OpenList().size() <= 1) {
    m_cameraInput.Update();
  } else {
    m_cameraInput.Interrupt();
  }
  if (m_doubleRVTimeTr->ActiveSelf()) m_doubleRVBar.Update();
  // Polls only while the button is hidden, because the timer is not ticked otherwise. This catches
  // a chest that becomes available, or stops being held back by the mission finger, without a
  // message.
  if (!m_btnFreeChest->ActiveSelf() && m_freeChestTimer.Tick()) RefreshFreeChest();
}

void BattleWindow::RefreshIncome() {
  // The row depends on the Income manager alone, while the figure in it comes from the whole of
  // Profit().
  m_incomeTr->SetActive(ShopManagerMgr::Instance().GetAddValue(ShopManagerType::Income) > 0);
  // Profit() is a factor, so 1 is taken off to show the gain: 1.5 becomes 0.5 and reads +50%. The
  // coloured figure is formatted first and then put into the text as its argument.
  Util::SetText(m_txtIncome, "Income: {0}", Format("<color=#00ff00>+{0:0%}</color>", OfflineMgr::Profit() - 1));
}

void BattleWindow::RefreshMissionTip() { m_imgMissionTip->SetActive(MissionMgr::Instance().CompleteCount() > 0); }

// During a world's first missions, the finger points at the card as soon as its upgrade can be paid for.
void BattleWindow::CheckMissionGuide() {
  MissionMgr& missions = MissionMgr::Instance();
  const MissionInfo* mission = m_missionTipPanel->CurMission();
  if (!mission || !missions.MissionGuide()) return;
  // One completed group in the current world is enough to end the guidance there.
  if (missions.GetGroup(WorldMgr::Instance().CurWorldID())->CompleteGroupCount() > 0) return;
  // A mission that aims at no area yields an empty optional, and the finger is left as it was.
  const std::optional<AreaType> area = MissionMgr::HasTargetArea(mission->Type());
  // This only ever switches the finger on. If the gold is spent elsewhere it stays, until the card
  // is tapped or HideMissionGuide runs.
  if (area && BaseAreaMgr::Of(*area).CanUpgrade()) m_missionGuideTr->SetActive(true);
}

// The guided missions are over, whether their last group was claimed on the card or in the list, so the free chest
// no longer waits for the finger.
void BattleWindow::HideMissionGuide() {
  // The finger has to go first, since RefreshFreeChest looks at whether it is active.
  m_missionGuideTr->SetActive(false);
  RefreshFreeChest();
}

void BattleWindow::RefreshDoubleRV() {
  m_doubleRVTimeTr->SetActive(DoubleRVMgr::Instance().InUse());
  m_doubleRVBar.Refresh();
}

void BattleWindow::RefreshRightBtns() {
  RefreshFreeChest();
  // Strictly greater, so the managers button is still hidden during the FreeMgrChest step, when
  // the finger points at the chest.
  m_btnManagers->SetActive(MgrTutorialStep() > MgrTutorialType::FreeMgrChest);
  const bool hasExpert = OfflineMgr::Instance().MarketingExpert();
  m_marketingExpertTr->SetActive(hasExpert);
  // Set from the default place and not from the current one, so repeated refreshes do not add up:
  // with the expert the offset is 100 however often this runs.
  m_rectRightBtnsTr->SetAnchoredPosition(m_defaultRightBtnsPos + (hasExpert ? kExpertLift : Vec2(0)));
}

// The chest waits while the mission finger shows, so that the player is pointed at one thing at a time.
void BattleWindow::RefreshFreeChest() {
  // All three must hold: the manager tutorial has started, ChestMgr has a free chest to give, and
  // the mission finger is hidden.
  m_btnFreeChest->SetActive(MgrTutorialStep() > MgrTutorialType::NotStarted &&
                            ChestMgr::Instance().CanGetFreeMgrChest() && !m_missionGuideTr->ActiveSelf());
}

void BattleWindow::RefreshMgrTutorial() {
  const MgrTutorialType step = MgrTutorialStep();
  // Stays null at every step but the two below, so the finger is then given no button.
  Node* target = nullptr;
  if (step == MgrTutorialType::FreeMgrChest) target = m_btnFreeChest;
  if (step == MgrTutorialType::HireMgr) target = m_btnManagers;
  m_mgrFinger.PointAt(target);
}

void BattleWindow::OnFreeChestClick() {
  ChestMgr::Instance().OpenFreeMgrChest();
  // Hidden at once, which also starts the polling in OnUpdate; the button returns when another
  // chest can be had.
  m_btnFreeChest->SetActive(false);
}

void BattleWindow::OnManagersClick() {
  ManagerPositionWindow::Open();
  m_mgrNewTip->SetActive(false);
}

}  // namespace pebblor
