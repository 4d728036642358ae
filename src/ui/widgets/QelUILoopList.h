#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"

namespace pebblor {

class RectTransform;
class ScrollView;

// The placeholder of one entry of a QelUILoopList. It carries content only while it is in or near sight.
class QelUILoopListCellView {
 public:
  explicit QelUILoopListCellView(RectTransform& rect) : m_rectTr(&rect) {}

  RectTransform& GetRect() const { return *m_rectTr; }
  Node& GetNode() const;
  // The content, or null.
  Node* Child() const;

 private:
  friend class QelUILoopList;

  void Init(Node& parent, Vec2 size);
  void SetChild(RectTransform& content);
  void ClearChild();

  RectTransform* m_rectTr;
  RectTransform* m_child = nullptr;
};

// Keeps the scroll view on its node cheap. Each entry is an empty cell for a layout group to place, and a few copies of
// one content template go to the cells that are in sight. Cells and copies are reused, and never destroyed.
//
//   QelUILoopList = {}
class QelUILoopList : public Component {
 public:
  using Cell = QelUILoopListCellView;
  using UpdateAction = std::function<void(Cell&)>;

  // How far beyond the view's edge the middle of a cell may be while it keeps its content.
  static constexpr float kHideOffset = 75;

  // Hides the template. Cells get its size or, where that is zero, the cell size of the grid that it is in.
  void Init(RectTransform& templateRect);
  // From now until ClearMsg, `updateAction` draws the content of each cell that comes into sight.
  void InitMsg(UpdateAction updateAction);
  void ClearMsg();

  // A new last entry, under `parent` or else beside the template.
  Cell& AddCellView(Node* parent = nullptr);
  // The cell keeps its content for its next use.
  void RecycleCellView(Cell& cell);
  // Adds or recycles cells at the end until there are `count`.
  void ShowList(std::size_t count);
  // In the order of the entries.
  const std::vector<Cell*>& InUseCellList() const { return m_inUseCellList; }
  int IndexOf(const Cell& cell) const;

  // Moves content to the cells in sight and draws it. With `refreshData`, it also draws what was in sight before.
  // The list does that by itself in the frame that it is shown.
  void RefreshList(bool refreshData);

 private:
  void OnEnable() override;
  Routine RefreshAfterLayout();
  bool IsLive(const Cell& cell) const;
  RectTransform& TakeContent();

  ScrollView* m_scrollRect = nullptr;
  RectTransform* m_scrollRectTr = nullptr;
  RectTransform* m_templateRect = nullptr;
  Vec2 m_cellSize{0};
  std::deque<RectTransform*> m_contentPool;
  std::deque<Cell> m_cells;
  std::deque<Cell*> m_cellPool;
  std::vector<Cell*> m_inUseCellList;
  UpdateAction m_updateAction;
  Connection m_scrolled;
};

}  // namespace pebblor
