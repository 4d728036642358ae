/*
 * Lists the cards that suit one manager position and assigns the chosen one to it. OpenWindow
 * fixes the position and takes the list of cards, the loop list fills its cells from that list,
 * and a card's view calls SelectCard to finish. During the hiring tutorial the window also scrolls
 * to one card, points a finger at its button and locks scrolling.
 */
#include "ui/managers/ManagersWindow.h"

#include <algorithm>

#include "framework/CoDelegator.h"
#include "model/Screens.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "ui/managers/ManagerPositionWindow.h"
#include "ui/managers/ManagerView.h"
#include "ui/shop/ShopWindow.h"
#include "ui/widgets/QelUILoopList.h"

namespace pebblor {
namespace {

// Above the card that the tutorial scrolls to.
constexpr float kTutorialMargin = 16;

// A type whose name matches no area has no upgrade window to close, and nothing happens.
void CloseUpgradeWindow(ManagerCardType type) {
  // The areas that have managers go by the same names.
  if (const auto area = ParseEnum<AreaType>(EnumName(type))) Screens::Instance().CloseUpgradeWindow(*area);
}

}  // namespace

void ManagersWindow::OpenWindow(ManagerPosInfo& posInfo) {
  ManagersWindow& window = Instance();
  // A second call while the window is open is ignored, so the position and the cards on show keep
  // belonging together.
  if (window.HasOpen()) return;
  window.m_posInfo = &posInfo;
  window.m_infoList = ManagerCardMgr::Instance().GetTypeList(posInfo.Type());
  Open();
}

void ManagersWindow::SelectCard(const ManagerCardInfo* card) {
  // Index 0 stands for no card, so null empties the position.
  m_posInfo->AssignMgr(card ? card->RefCard().index : 0);
  if (card) CloseWindow();
}

void ManagersWindow::InitCtrl() {
  Bind(m_scrollRect, "Root/bg/Box_Managers");
  Bind(m_loopList, "Root/bg/Box_Managers");
  m_loopList->Init(GetNode().Get<RectTransform>("Root/bg/Box_Managers/list/Card"));
  m_finger.Init(GetNode());
  CloseOnClick("Root/bg/Title/Btn_closed");
  OnClick("Root/bg/Getmanager/Btn", &ManagersWindow::OnGetMgrClick);
}

void ManagersWindow::OnPreOpen() {
  if (!m_posInfo) return CloseWindow();
  m_loopList->ShowList(m_infoList.size());
  m_scrollRect->ScrollToStart();
  // The tutorial needs the cells laid out, so it waits for the end of the frame. The handle is
  // kept so that ClearMsg can stop the wait if the window closes first.
  m_coDelay = CoDelegator::Start(RefreshTutorialAfterLayout());
}

void ManagersWindow::InitMsg() {
  m_loopList->InitMsg([this](QelUILoopListCellView& cell) { ScrollCallBack(cell); });
  // Releasing a card leaves the window open, so its cells have to be redrawn here.
  m_listeners.Add(SendType::MgrCardAssignChange, [this] { m_loopList->RefreshList(true); });
  m_listeners.Add(SendType::MgrTutorialChange, this, &ManagersWindow::RefreshTutorial);
}

void ManagersWindow::ClearMsg() {
  m_loopList->ClearMsg();
  m_coDelay.Stop();
  m_finger.PointAt(nullptr);
}

void ManagersWindow::ScrollCallBack(QelUILoopListCellView& cell) {
  // The view is added the first time a cell node is filled and reused after that; only its card
  // changes.
  cell.Child()->AddMissingComponent<ManagerView>().SetData(*m_infoList.at(m_loopList->IndexOf(cell)));
}

Routine ManagersWindow::RefreshTutorialAfterLayout() {
  co_await EndOfFrame{};
  RefreshTutorial();
}

// Runs after the first layout and at each change of the tutorial. Without a card to point at, it
// hides the finger and lets the list scroll again, so it also undoes an earlier call.
void ManagersWindow::RefreshTutorial() {
  const QelUILoopListCellView* cell = TutorialCell();
  if (cell) {
    m_scrollRect->ScrollTo(cell->GetRect(), kTutorialMargin);
    m_loopList->RefreshList(true);
  }
  const Node* card = cell ? cell->Child() : nullptr;
  m_finger.PointAt(card ? &card->Get("Btn_Hire") : nullptr);
  m_scrollRect->SetEnabled(!card);
}

// Gives null at any other tutorial step, when the tutorial's card is not among those listed for
// this position, and when that card cannot be assigned.
QelUILoopListCellView* ManagersWindow::TutorialCell() const {
  ManagerCardMgr& cards = ManagerCardMgr::Instance();
  if (cards.TutorialType() != MgrTutorialType::HireMgr) return nullptr;
  const auto card = std::ranges::find(m_infoList, cards.GetCardInfo(ManagerCardMgr::kTutorialMgrCardID));
  if (card == m_infoList.end() || !(*card)->CanAssign()) return nullptr;
  return m_loopList->InUseCellList().at(card - m_infoList.begin());
}

// Clears away the windows from which this one may have been opened, so that the shop does not open
// on top of them.
void ManagersWindow::OnGetMgrClick() {
  CloseUpgradeWindow(m_posInfo->Type());
  WindowMgr::Instance().CloseWindow<ManagerPositionWindow>();
  CloseWindow();
  ShopWindow::OpenWindow(ShopPageType::Chest);
}

}  // namespace pebblor
