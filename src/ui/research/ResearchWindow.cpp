/*
 * Draws a research tree as rows of list cells with links between them, and hands completed
 * researches to the upgrade window. ShowList builds the rows at once, but leaves links, scrolling
 * and the lock's animation to the routine Settle, since these need cells that are laid out.
 * Messages about a started or unlocked research lead to Redraw, which refreshes the cells and
 * draws the links anew from a pool. m_curArea and m_curGroup decide which tree is shown and
 * outlive a closing of the window.
 */
#include "ui/research/ResearchWindow.h"

#include "framework/CoDelegator.h"
#include "framework/ObjectPool.h"
#include "model/research/ResearchMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "ui/research/ResearchInfoView.h"
#include "ui/research/ResearchLinkProxy.h"
#include "ui/research/ResearchUpgradeWindow.h"
#include "ui/widgets/QelUILoopList.h"

namespace pebblor {
namespace {

constexpr float kLinkThickness = 10;
constexpr float kExcavatorLinkOffset = 50;
// Above a research that is scrolled to.
constexpr float kTargetMargin = 40;

}  // namespace

void ResearchWindow::OpenWindow(ResearchArea area, ResearchSkillType targetSkill) {
  ResearchWindow& window = Instance();
  const int worldID = WorldMgr::Instance().CurWorldID();
  // May be null, in which case Settle does not scroll. Target and area are set before Open,
  // because OnPreOpen builds the list from them.
  window.m_targetResearch = ResearchMgr::Instance().GetLockInfoWithSkill(worldID, area, targetSkill);
  window.m_curArea = area;
  Open();
}

void ResearchWindow::InitCtrl() {
  Bind(m_scroll, "Root/bg/Box_Study01");
  Bind(m_loopList, "Root/bg/Box_Study01");
  Bind(m_linkParent, "Root/bg/Box_Study01/List/Links");
  Node& step = GetNode().Get("Root/bg/Box_Study01/List/Step");
  m_loopList->Init(step.Get<RectTransform>("Up01"));
  m_rows = RowList(step);
  m_sandTab = TabView(OnClick("Root/bg/Sand", [this] { OnAreaBtnClick(ResearchArea::Sand); }).GetNode());
  m_factoryTab = TabView(OnClick("Root/bg/Factory", [this] { OnAreaBtnClick(ResearchArea::Factory); }).GetNode());
  CloseOnClick("Root/bg/Btn_closed");
}

void ResearchWindow::OnPreOpen() {
  // Fetched at each opening, as the current world may have changed since the last one.
  m_curGroup = ResearchMgr::Instance().GetGroup(WorldMgr::Instance().CurWorldID());
  ShowList();
}

void ResearchWindow::InitMsg() {
  m_loopList->InitMsg([this](QelUILoopListCellView& cell) { LoopListUpdate(cell); });
  m_listeners.Add(SendType::ResearchStart, this, &ResearchWindow::Redraw);
  m_listeners.Add(SendType::ResearchUnlock, this, &ResearchWindow::Redraw);
  m_listeners.Add(SendType::ResearchComplete, this, &ResearchWindow::CheckComplete);
}

void ResearchWindow::ClearMsg() {
  m_loopList->ClearMsg();
  // Keeps a waiting Settle from going on to scroll or to open the upgrade window after this one
  // has stopped listening.
  m_coDelay.Stop();
}

void ResearchWindow::OnAreaBtnClick(ResearchArea area) {
  // A tap on the tab already shown does nothing, so the scroll position is kept.
  if (std::exchange(m_curArea, area) != area) ShowList();
}

void ResearchWindow::ShowList() {
  m_sandTab.SetSelected(m_curArea == ResearchArea::Sand);
  m_factoryTab.SetSelected(m_curArea == ResearchArea::Factory);
  ClearLinks();
  m_scroll->ScrollToStart();
  BuildRows();
  // A quick change of tabs can come while the last Settle still waits; it would go on with cells
  // that now show the other tree.
  m_coDelay.Stop();
  m_coDelay = CoDelegator::Start(Settle());
}

void ResearchWindow::BuildRows() {
  const ResearchAreaGroup* tree = m_curGroup ? m_curGroup->GetAreaGroup(m_curArea) : nullptr;
  // Views are only added, so m_stepViewList can hold more rows than this tree has steps.
  m_rows.Show(tree ? tree->MaxStep() : 0, [this](Node& row) { m_stepViewList.emplace_back(row); });
  int step = 0;
  for (ResearchStepView& row : m_stepViewList) {
    // Steps count from 1, so the first row asks for step 1. Without a tree each row gets an empty
    // list, which hides it.
    row.SetData(tree ? tree->GetInfoList(++step) : std::vector<ResearchInfo*>(), *m_loopList);
  }
}

Routine ResearchWindow::Settle() {
  // SetLink reads the places of the cells, which are settled only after the layout of this frame.
  co_await EndOfFrame{};
  Redraw();
  // Taken out so that the target counts for one opening; a later change of tabs does not scroll to
  // it again.
  const ResearchInfo* target = std::exchange(m_targetResearch, nullptr);
  const QelUILoopListCellView* cell = target ? CellOf(*target) : nullptr;
  if (cell) m_scroll->ScrollTo(cell->GetRect(), kTargetMargin);

  // The list follows the scroll in the next frame's layout step.
  co_await NextFrame{};
  co_await EndOfFrame{};
  // Filling a cell calls SetData, which stops the lock's animation, so it is played only after the
  // list has caught up. A cell that has no child yet is skipped.
  if (cell && cell->Child()) cell->Child()->Get<ResearchInfoView>("").PlayLockAnim();
  CheckComplete();
}

void ResearchWindow::LoopListUpdate(QelUILoopListCellView& cell) const {
  for (const ResearchStepView& row : m_stepViewList) {
    if (ResearchInfo* info = row.InfoOf(cell)) cell.Child()->AddMissingComponent<ResearchInfoView>().SetData(*info);
  }
}

QelUILoopListCellView* ResearchWindow::CellOf(const ResearchInfo& info) const {
  // Turns the step into an index: step 3 is row 2. The range check matters because a research of
  // the other tree may have a step this tree lacks; if the row does exist, its own CellOf returns
  // null.
  const int row = info.Ref().step - 1;
  return row >= 0 && row < std::ssize(m_stepViewList) ? m_stepViewList[row].CellOf(info) : nullptr;
}

void ResearchWindow::CheckComplete() const {
  ResearchInfo* research = m_curGroup ? m_curGroup->CurResearch() : nullptr;
  // That window claims it, to the sound "up".
  if (research && research->State() == ResearchState::ResearchComplete) ResearchUpgradeWindow::OpenWindow(*research);
}

void ResearchWindow::Redraw() {
  m_loopList->RefreshList(true);
  // Hiding all links first returns them to the pool, so the loop below reuses them before it makes
  // new ones.
  ClearLinks();
  for (const ResearchStepView& row : m_stepViewList) {
    for (const ResearchInfo* info : row.InfoList()) {
      for (const ResearchInfo* condition : info->ConditionsList()) DrawLink(*condition, *info);
    }
  }
}

void ResearchWindow::ClearLinks() const {
  for (const ResearchLinkProxy* link : m_linkPool) link->GetNode().SetActive(false);
}

void ResearchWindow::DrawLink(const ResearchInfo& condition, const ResearchInfo& info) {
  const QelUILoopListCellView* from = CellOf(condition);
  // A condition may belong to the other tree, and such a link is left out. The cell of `info` is
  // not checked: it comes from a row's own list, and its step has to match that row.
  if (!from) return;
  const ResearchLinkProxy& link = TakeLink();
  link.SetColor(condition.IsUnlock() ? kResearchDoneColor : kResearchLockColor);
  const float offsetOut = condition.Ref().researchType == ResearchType::ExcavatorLoad ? kExcavatorLinkOffset : 0;
  link.SetLink(from->GetRect(), CellOf(info)->GetRect(), kLinkThickness, offsetOut, 0);
  // Where links share a stretch, it is green only once all of them are.
  condition.IsUnlock() ? link.GetNode().SetSiblingIndex(0) : link.GetNode().SetAsLastSibling();
}

ResearchLinkProxy& ResearchWindow::TakeLink() {
  for (ResearchLinkProxy* link : m_linkPool) {
    // Being hidden is what marks a link as free, so one that is taken must be made active before
    // the next call.
    if (link->GetNode().ActiveSelf()) continue;
    link->GetNode().SetActive(true);
    return *link;
  }
  Node& link = ObjectPool::Instance().Get("ResearchLink", m_linkParent);
  return *m_linkPool.emplace_back(&link.AddComponent<ResearchLinkProxy>());
}

}  // namespace pebblor
