/*
 * Shows a long list with few copies of its template. Each item has a light cell that holds its
 * place in the layout, and cells near the view borrow content from a pool. ShowList sets the
 * number of cells, and RefreshList moves content from cells that have left to those that have come
 * in, calling the update action to fill it. Scrolling repeats this without renewing the data of
 * cells that stay.
 */
#include "ui/widgets/QelUILoopList.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace pebblor {
namespace {

constexpr Vec2 kCentre{0.5f};

template <class T>
T& TakeFirst(std::deque<T*>& pool) {
  // The pool must not be empty; both callers test that first.
  T& first = *pool.front();
  pool.pop_front();
  return first;
}

}  // namespace

Node& QelUILoopListCellView::GetNode() const { return m_rectTr->GetNode(); }

Node* QelUILoopListCellView::Child() const { return m_child ? &m_child->GetNode() : nullptr; }

void QelUILoopListCellView::Init(Node& parent, Vec2 size) {
  Node& node = GetNode();
  node.SetParent(&parent, Keep::Local);
  node.SetAsLastSibling();
  m_rectTr->SetAnchoredPosition(Vec2(0));
  m_rectTr->SetSize(size);
  node.SetActive(true);
}

void QelUILoopListCellView::SetChild(RectTransform& content) {
  m_child = &content;
  content.GetNode().SetParent(&GetNode(), Keep::Local);
  content.SetAnchors(kCentre, kCentre);
  content.SetPivot(kCentre);
  content.SetSize(m_rectTr->Size());
  content.SetAnchoredPosition(Vec2(0));
  content.GetNode().SetActive(true);
}

// The content is hidden, not destroyed. The cell must have a child, and the caller must have saved
// the pointer, as RefreshList does by pooling it first.
void QelUILoopListCellView::ClearChild() { std::exchange(m_child, nullptr)->GetNode().SetActive(false); }

void QelUILoopList::Init(RectTransform& templateRect) {
  m_scrollRect = &GetNode().Get<ScrollView>("");
  m_scrollRectTr = &GetNode().Get<RectTransform>("");
  m_templateRect = &templateRect;
  templateRect.GetNode().SetActive(false);
  const auto* grid = templateRect.GetNode().Parent()->GetComponent<GridLayout>();
  // A template of zero size under a grid takes the grid's cell size, since its own would give
  // cells without extent.
  m_cellSize = grid && templateRect.Size() == Vec2(0) ? grid->CellSize() : templateRect.Size();
}

void QelUILoopList::InitMsg(UpdateAction updateAction) {
  m_updateAction = std::move(updateAction);
  m_scrolled = m_scrollRect->onValueChanged.Connect([this] { RefreshList(false); });
}

void QelUILoopList::ClearMsg() {
  m_scrolled.Disconnect();
  m_updateAction = nullptr;
}

QelUILoopList::Cell& QelUILoopList::AddCellView(Node* parent) {
  if (!parent) parent = m_templateRect->GetNode().Parent();
  // The in-use list and the pool hold addresses of entries in m_cells, so those entries must not
  // move as it grows.
  Cell& cell = m_cellPool.empty() ? m_cells.emplace_back(Node::Create("cell", parent).AddComponent<RectTransform>())
                                  : TakeFirst(m_cellPool);
  cell.Init(*parent, m_cellSize);
  m_inUseCellList.push_back(&cell);
  return cell;
}

void QelUILoopList::RecycleCellView(Cell& cell) {
  // A cell not in use is ignored, so recycling it twice cannot put it in the pool twice.
  if (std::erase(m_inUseCellList, &cell) == 0) return;
  cell.GetNode().SetActive(false);
  m_cellPool.push_back(&cell);
}

// Changes the number of cells, not what they show; new ones stay empty until RefreshList.
void QelUILoopList::ShowList(std::size_t count) {
  while (m_inUseCellList.size() < count) AddCellView();
  while (m_inUseCellList.size() > count) RecycleCellView(*m_inUseCellList.back());
}

int QelUILoopList::IndexOf(const Cell& cell) const {
  // A cell that is not in use gives the number of cells in use, one past the last index.
  return static_cast<int>(std::ranges::find(m_inUseCellList, &cell) - m_inUseCellList.begin());
}

void QelUILoopList::RefreshList(bool refreshData) {
  // There is no action before InitMsg or after ClearMsg, yet OnEnable may still lead here.
  if (!m_updateAction) return;
  // New cells have no place yet.
  if (refreshData) Layout::Settle();

  // First, so that content which has left on one side can come in on the other.
  for (Cell* cell : m_inUseCellList) {
    if (!cell->m_child || IsLive(*cell)) continue;
    m_contentPool.push_back(cell->m_child);
    cell->ClearChild();
  }
  for (Cell* cell : m_inUseCellList) {
    const bool isNew = !cell->m_child && IsLive(*cell);
    if (isNew) cell->SetChild(TakeContent());
    // Pooled content still shows its former item, so it is filled whenever it changes cell. Cells
    // out of view are skipped even on a data refresh, and get their data when they come in.
    if (isNew || (refreshData && cell->m_child)) m_updateAction(*cell);
  }
}

void QelUILoopList::OnEnable() { StartRoutine(RefreshAfterLayout()); }

Routine QelUILoopList::RefreshAfterLayout() {
  co_await EndOfFrame{};
  RefreshList(true);
}

bool QelUILoopList::IsLive(const Cell& cell) const {
  if (!cell.GetNode().ActiveInScene()) return false;
  const Rect view = m_scrollRectTr->LocalRect();
  const int axis = m_scrollRect->IsVertical() ? 1 : 0;
  const float place = m_scrollRect->PlaceOf(cell.GetNode())[axis];
  // The margin makes content ready before it scrolls into sight. If kHideOffset were 50 and the
  // view ran from 0 to 600, a cell at 640 would have content and one at 660 would not.
  return place > view.min[axis] - kHideOffset && place < view.max[axis] + kHideOffset;
}

RectTransform& QelUILoopList::TakeContent() {
  if (!m_contentPool.empty()) return TakeFirst(m_contentPool);
  const Node& original = m_templateRect->GetNode();
  // Cloned from the hidden template; SetChild moves the clone into its cell and makes it active.
  return original.Clone(original.Parent()).Get<RectTransform>("");
}

}  // namespace pebblor
