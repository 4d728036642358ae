#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/ui/Layout.h"

namespace pebblor {

class ScrollView;

// Fills the vertical scroll view of its node with a centred grid of equal cells, of which only those in sight exist.
// They are copies of one child of the content, and are reused but never destroyed. The content hangs from the view's
// top.
//
//   RecyclingList = { cell = "Cell",   -- that child's name; the first child without it
//                     columns = 1, spacing = { 0, 0 }, padding = 0 }
class RecyclingList : public Component {
 public:
  // Ids start at 1.
  using DrawCell = std::function<void(Node& cell, int id)>;

  void Init(DrawCell drawCell);
  // Sets the number of entries and draws those in sight. A new number scrolls back to the start.
  void ShowList(int count);
  // Draws the cells in sight again.
  void UpdateList() { Refresh(true); }

 protected:
  void Load(const Props& props) override;

 private:
  struct Cell {
    RectTransform* rect = nullptr;
    // 0 while it is spare.
    int id = 0;
  };

  void Refresh(bool redraw);
  void Show(int id);
  Vec2 Pitch() const;

  std::string m_cellName;
  int m_columns = 1;
  Vec2 m_spacing{0};
  Padding m_padding;
  DrawCell m_drawCell;
  ScrollView* m_view = nullptr;
  RectTransform* m_template = nullptr;
  std::vector<Cell> m_cells;
  int m_count = 0;
  Connection m_scrolled;
};

}  // namespace pebblor
