/*
 * Runs the upgrade sheet shared by several areas; the small subclasses differ just in the AreaType
 * they pass. InitCtrl binds the controls and finds out which optional parts the area has,
 * OnPreOpen resets the sheet for a new visit, and messages then drive the refreshes. A tap on a
 * row goes through OnUpgradeClick to the row's own Buy. In the tutorial, a finger follows the
 * state of the rows, and closing the sheet completes the step.
 */
#include "ui/upgrade/BaseUpgradeWindow.h"

#include <algorithm>

#include "framework/ObjectPool.h"
#include "model/areas/AreaMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "ui/hud/GuideWindow.h"
#include "ui/managers/ManagerPanel.h"
#include "ui/missions/MissionTipPanel.h"
#include "ui/upgrade/UpgradeView.h"

namespace pebblor {
namespace {

// Opening and closing both find the window by its class name, so a new area needs a case here as
// well as a subclass.
std::string_view WindowName(AreaType area) {
  switch (area) {
    case AreaType::Machine:
      return ClassName<MachineUpgradeWindow>();
    case AreaType::Sand:
      return ClassName<SandUpgradeWindow>();
    case AreaType::Office:
      return ClassName<OfficeUpgradeWindow>();
    case AreaType::AutoArea:
      return ClassName<AutoAreaUpgradeWindow>();
    case AreaType::MiningFactory:
      return ClassName<MiningUpgradeWindow>();
  }
  return {};
}

}  // namespace

void BaseUpgradeWindow::OpenWindow(AreaType area, bool isMissionTip) {
  WindowMgr& windows = WindowMgr::Instance();
  if (auto* window = dynamic_cast<BaseUpgradeWindow*>(&windows.GetWindow(WindowName(area)))) {
    // Set before the window opens, because OnPreOpen reads it. Each call writes it, so false
    // clears a tip that an earlier call asked for.
    window->m_isMissionTip = isMissionTip;
  }
  windows.OpenWindow(WindowName(area));
}

void BaseUpgradeWindow::Close(AreaType area) {
  WindowMgr& windows = WindowMgr::Instance();
  if (windows.IsOpen(WindowName(area))) windows.CloseWindow(WindowName(area));
}

void BaseUpgradeWindow::InitCtrl() {
  m_btnClose = &CloseOnClick("Root/bg/Btn_closed").GetNode();
  m_tutorialFinger.Init(GetNode());

  Bind(m_upgradesTr, "Root/bg/Box_Upgrade");
  Bind(m_rectUpgrade, "Root/bg/Box_Upgrade/list");
  m_upgradePos = m_rectUpgrade->AnchoredPosition();
  m_rows = RowList(GetNode().Get("Root/bg/Box_Upgrade/list/Up01"));

  // Find, unlike the Get calls around it, lets the bar be absent; m_areaLvView then stays empty
  // and RefreshAreaLv does nothing.
  if (const Node* bar = GetNode().Find("Root/bg/AreaLv")) {
    m_areaLvView.emplace(*bar);
    OnClick("Root/bg/AreaLv/btnUpgrade", &BaseUpgradeWindow::OnAreaUpgradeClick);
  }

  // The areas that have managers and the kinds of manager go by the same names.
  const auto managerType = ParseEnum<ManagerCardType>(EnumName(m_areaType));
  // What follows is for areas with managers. For the others m_managerPanel stays null, and that
  // pointer is what the other methods test before they touch the panel or the tabs.
  if (!managerType) return;
  m_managerPanel = &GetNode().Get("Root/bg/Box_Managers").AddComponent<ManagerPanel>();
  m_managerPanel->Init(*managerType);
  m_upgradeTab = MakeTab("Root/bg/Upgrade", UpgradeBtnType::Upgrade);
  m_managerTab = MakeTab("Root/bg/Manager", UpgradeBtnType::Manager);
}

void BaseUpgradeWindow::OnPreOpen() {
  Send::SendMsg(SendType::ShowADUpPanel, false);
  m_rectUpgrade->SetAnchoredPosition(m_upgradePos);
  // True starts the rows' purchase counts afresh, so a free offer from the last visit does not
  // carry over.
  RefreshList(true);
  if (m_managerPanel) m_managerPanel->OnPreOpen();
  ShowPage(UpgradeBtnType::Upgrade);
  RefreshAreaLv();
  if (m_isMissionTip) ShowMissionTip();

  // The gift counts as not yet taken on each opening. The finger points at nothing until OnOpen
  // places it.
  m_hasUpgrade = false;
  m_tutorialFinger.PointAt(nullptr);
  // A second tap on the area must not end the lesson, nor a drag take the finger out of sight.
  m_upgradesTr->GetComponent<ScrollView>()->SetEnabled(!InTutorialStep());
  GetNode().Get("EmptyClose").SetActive(!InTutorialStep());
}

void BaseUpgradeWindow::InitMsg() {
  if (m_managerPanel) m_managerPanel->InitMsg();
  // False keeps the purchase counts. Gold also changes when a level is paid for, and a reset at
  // that moment would keep the free offer from ever coming up.
  m_listeners.Add(SendType::GoldChange, [this] { RefreshList(false); });
  m_listeners.Add(SendType::BaseTutorialStateChange, this, &BaseUpgradeWindow::RefreshFinger);
  m_listeners.Add(SendType::AreaLvUp, [this] {
    RefreshList(true);
    RefreshAreaLv();
  });
  // The message differs by area and comes from its rule, so the window refreshes for upgrades of
  // its own kind.
  m_listeners.Add(RuleOf(m_areaType).upgradeMsg, [this] {
    RefreshList(false);
    RefreshAreaLv();
  });
}

void BaseUpgradeWindow::OnOpen() { RefreshFinger(); }

void BaseUpgradeWindow::ClearMsg() {
  if (m_managerPanel) m_managerPanel->ClearMsg();
}

void BaseUpgradeWindow::OnPreClose() {
  // Gives the borrowed card back before the window goes, whether or not it was tapped.
  RecycleMissionTip();
  if (InTutorialStep()) EndTutorialStep();
}

void BaseUpgradeWindow::OnClose() {
  BaseWindow::OnClose();
  // Undoes the false sent in OnPreOpen; the two must stay paired.
  Send::SendMsg(SendType::ShowADUpPanel, true);
}

// Looked up on each call and not kept, so the sheet follows whichever area is current. CurInfo
// must not be null by the time the window is used.
AreaInfo& BaseUpgradeWindow::Area() const { return *BaseAreaMgr::Of(m_areaType).CurInfo(); }

TabView BaseUpgradeWindow::MakeTab(std::string_view path, UpgradeBtnType page) {
  return TabView(OnClick(path, [this, page] { ShowPage(page); }).GetNode());
}

void BaseUpgradeWindow::ShowPage(UpgradeBtnType page) const {
  if (!m_managerPanel) return;
  m_upgradesTr->SetActive(page == UpgradeBtnType::Upgrade);
  m_upgradeTab.SetSelected(page == UpgradeBtnType::Upgrade);
  m_managerPanel->GetNode().SetActive(page == UpgradeBtnType::Manager);
  m_managerTab.SetSelected(page == UpgradeBtnType::Manager);
  // Tabs show only while there are two pages to choose from.
  const bool hasChoice = !TutorialMgr::InBaseTutorial() && !ManagerCardMgr::IsNewMgrEnable();
  m_upgradeTab.GetNode().SetActive(hasChoice);
  m_managerTab.GetNode().SetActive(hasChoice);
}

void BaseUpgradeWindow::RefreshList(bool open) {
  const auto records = Area().Records();
  // The callback appends to m_viewList, so view i serves record i. The loop below needs at least
  // as many views as records, which is why the rows come first.
  m_rows.Show(records.size(), [this](Node& row) { AddView(row); });
  for (std::size_t i = 0; i < records.size(); ++i) {
    m_viewList[i]->SetData(*records[i]);
    m_viewList[i]->Refresh(open);
  }
}

void BaseUpgradeWindow::AddView(Node& row) {
  UpgradeView& view = row.AddComponent<UpgradeView>();
  view.Init();
  // Buying a vehicle closes the window, and a second tap on the way out must not buy another.
  view.UpgradeButton().onClick.AddListener([this, &view] {
    if (HasOpen()) OnUpgradeClick(view);
  });
  view.FreeButton().onClick.AddListener([this, &view] {
    if (HasOpen()) view.OnFreeClick();
  });
  m_viewList.push_back(&view);
}

void BaseUpgradeWindow::OnUpgradeClick(UpgradeView& view) {
  if (!view.CanUpgrade()) return;
  // Both steps come before Buy, since a purchase may close the window. With the flag set, the
  // finger moves on from the gift to the close button.
  m_hasUpgrade = true;
  RefreshFinger();
  view.Buy();
}

void BaseUpgradeWindow::RefreshAreaLv() const {
  if (m_areaLvView) m_areaLvView->Refresh(Area());
}

void BaseUpgradeWindow::OnAreaUpgradeClick() {
  if (Area().CanUpgradeArea()) Area().UpgradeArea();
}

void BaseUpgradeWindow::ShowMissionTip() {
  Node& card = ObjectPool::Instance().Get("MissionTipPanel", &GetNode().Get("Root/bg/MissionTip"));
  card.SetLocalScale(1);
  // A card from the pool may already carry the component from an earlier use, so one is added just
  // when it is missing.
  m_missionTipPanel = &card.AddMissingComponent<MissionTipPanel>();
  m_missionTipPanel->SetUpgradeTip(m_areaType);
  // A tap gives the card back once it has no current mission; until then the card stays.
  m_missionTipClick = m_missionTipPanel->clickAction.Connect([this] {
    if (!m_missionTipPanel->CurMission()) RecycleMissionTip();
  });
}

void BaseUpgradeWindow::RecycleMissionTip() {
  // Disconnected first, so that a later user of the pooled card cannot call into this window. The
  // exchange leaves null, so a second call, such as closing after the tap has already recycled the
  // card, returns nothing twice.
  m_missionTipClick.Disconnect();
  if (MissionTipPanel* tip = std::exchange(m_missionTipPanel, nullptr)) ObjectPool::Instance().Recycle(tip->GetNode());
}

bool BaseUpgradeWindow::InTutorialStep() const { return TutorialMgr::AwaitedArea() == m_areaType; }

// In its own step the finger leads to the gift and then to the way out. While the tutorial waits for another area, or
// there is no gift, it shows only the way out.
void BaseUpgradeWindow::RefreshFinger() {
  // Outside the tutorial the finger is left as it is, which after OnPreOpen means pointing at
  // nothing.
  if (!TutorialMgr::AwaitedArea()) return;
  // Data() dereferences the row's record, so RefreshList must have filled the rows first;
  // OnPreOpen does so before OnOpen gets here.
  const auto gift = std::ranges::find_if(m_viewList, [](const UpgradeView* view) { return view->Data().IsTutorial(); });
  const bool toGift = !m_hasUpgrade && gift != m_viewList.end();
  m_tutorialFinger.PointAt(toGift ? &(*gift)->UpgradeButton().GetNode() : m_btnClose);
}

void BaseUpgradeWindow::EndTutorialStep() const {
  // The machine step moves the tutorial's state on; the other areas just bring up the next hint.
  if (m_areaType == AreaType::Machine) {
    TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::UpgradeMachine);
  } else {
    GuideWindow::Instance().NextHint();
  }
}

}  // namespace pebblor
