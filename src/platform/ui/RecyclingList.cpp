/*
 * Shows a long list with a few cells that move to the entries in sight. Init has to come first, as
 * it finds the view and the template and listens for scrolling. ShowList then sizes the content
 * for all entries, and Refresh, also run on each scroll signal, frees cells out of sight and has
 * Show place and draw the newcomers.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace pebblor {
namespace {

constexpr Vec2 kTopCentre{0.5f, 1};

}  // namespace

void RecyclingList::Load(const Props& props) {
  props.Expect({"cell", "columns", "spacing", "padding"});
  m_cellName = props.Get("cell", "");
  // At least one, because rows are found by dividing by it.
  m_columns = std::max(1, props.Get("columns", m_columns));
  m_spacing = props.Get("spacing", m_spacing);
  m_padding = Padding::From(props);
}

void RecyclingList::Init(DrawCell drawCell) {
  m_drawCell = std::move(drawCell);
  m_view = &GetNode().Get<ScrollView>("");
  const Node& content = m_view->Content().GetNode();
  m_template = &content.Get<RectTransform>(m_cellName.empty() ? content.Child(0).Name() : m_cellName);
  m_template->GetNode().SetActive(false);
  m_scrolled = m_view->onValueChanged.Connect([this] { Refresh(false); });
}

void RecyclingList::ShowList(int count) {
  RectTransform& content = m_view->Content();
  if (std::exchange(m_count, count) != count) content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
  const int rows = (count + m_columns - 1) / m_columns;
  // The last row has no spacing after it: 3 rows of 100 spaced by 10 take 330 - 10 = 320, plus
  // padding. The max is for an empty list, which would come to -10.
  content.SetSize({content.Size().x, std::max(0.f, rows * Pitch().y - m_spacing.y) + m_padding.Total().y});
  Refresh(true);
}

void RecyclingList::Refresh(bool redraw) {
  const float top = m_view->Content().AnchoredPosition().y - m_padding.top;
  const float bottom = top + GetNode().GetComponent<RectTransform>()->Size().y;
  // With a pitch of 110, 2 columns and 20 entries, a top of 220 gives row 2 and first id 5; a
  // bottom of 550 gives row 5 and last id 12. An empty list gives 1 and 0, so nothing is shown.
  const int first = std::clamp(ToInt(top / Pitch().y), 0, m_count) * m_columns + 1;
  const int last = std::min((std::clamp(ToInt(bottom / Pitch().y), 0, m_count) + 1) * m_columns, m_count);

  // Cells are freed before any is placed, so that Show can reuse them at once. Those still spare
  // at the end are hidden.
  for (Cell& cell : m_cells) {
    if (cell.id < first || cell.id > last) cell.id = 0;
  }
  for (int id = first; id <= last; ++id) {
    const auto shown = std::ranges::find(m_cells, id, &Cell::id);
    if (shown == m_cells.end()) {
      Show(id);
    } else if (redraw) {
      m_drawCell(shown->rect->GetNode(), id);
    }
  }
  for (const Cell& cell : m_cells) {
    if (cell.id == 0) cell.rect->GetNode().SetActive(false);
  }
}

void RecyclingList::Show(int id) {
  auto spare = std::ranges::find(m_cells, 0, &Cell::id);
  if (spare == m_cells.end()) {
    const Node& original = m_template->GetNode();
    spare = m_cells.insert(spare, {original.Clone(original.Parent()).GetComponent<RectTransform>()});
  }
  spare->id = id;

  RectTransform& rect = *spare->rect;
  const int row = (id - 1) / m_columns;
  // Counted from the middle: -0.5 and 0.5 for two columns, -1, 0 and 1 for three.
  const float column = (id - 1) % m_columns - (m_columns - 1) * 0.5f;
  const Vec2 topCentre{column * Pitch().x, -m_padding.top - row * Pitch().y};
  // Anchors come before the size, which SetSize turns into a delta from their span.
  rect.SetAnchors(kTopCentre, kTopCentre);
  rect.SetSize(m_template->Size());
  rect.SetAnchoredPosition(topCentre + (rect.Pivot() - kTopCentre) * rect.Size());
  rect.GetNode().SetActive(true);
  m_drawCell(rect.GetNode(), id);
}

Vec2 RecyclingList::Pitch() const { return m_template->Size() + m_spacing; }

}  // namespace pebblor
