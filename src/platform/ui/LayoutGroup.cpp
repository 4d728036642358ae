/*
 * Arranges the shown children of a node in a line or a grid, and does so again only after a
 * change. Apply gathers the children and compares them with those of the pass before; if anything
 * differs, the subclass arranges them, using Measure for their total size, OffsetFor for the
 * starting point and Place for each child. The item list serves both as input to the arrangement
 * and as the record that the next pass is compared with.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {
namespace {

// Keeps rounding from costing a grid its last column.
constexpr float kFitTolerance = 0.01f;

// The length of `count` equal things with gaps between them.
float Span(int count, float length, float gap) { return count > 0 ? count * (length + gap) - gap : 0; }

}  // namespace

Vec2 LayoutGroup::PreferredSize() {
  // A change found here sets m_stale, which only Apply clears, so measuring early does not make
  // the next arrangement miss it.
  Gather();
  return Measure() + m_padding.Total();
}

void LayoutGroup::LoadGroup(const Props& props) {
  m_padding = Padding::From(props);
  m_spacing = props.Get("spacing", m_spacing);
  m_align = props.Get("align", m_align);
}

void LayoutGroup::OnEnable() {
  Layout::OnEnable();
  // The children may have been moved while the group was disabled, which a comparison of sizes
  // would not show.
  m_stale = true;
}

Vec2 LayoutGroup::OffsetFor(Vec2 size) const {
  const Vec2 spare = GetRect().Size() - m_padding.Total() - size;
  // Offsets run down but m_align.y runs up, hence 1 - m_align.y. Spare room can be negative:
  // children 100 too wide with an align of 0.5 stick out by 50 on both sides.
  return {m_padding.left + spare.x * m_align.x, m_padding.top + spare.y * (1 - m_align.y)};
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset) {
  Vec2 min = child.AnchorMin();
  Vec2 max = child.AnchorMax();
  // Taken before the anchors move and set again afterwards, since the size of a stretched child
  // depends on its anchors.
  const Vec2 size = child.Size();
  min[axis] = max[axis] = axis == 0 ? 0 : 1;
  child.SetAnchors(min, max);
  child.SetSize(size);

  const Rect own = child.LocalRect();
  Vec2 position = child.AnchoredPosition();
  // Turns the offset of the child's edge into one of its origin. A child reaching from -50 to 50
  // around its origin, at offset 20, goes to 70 across or -70 up.
  position[axis] = axis == 0 ? offset - own.min.x : -offset - own.max.y;
  child.SetAnchoredPosition(position);
}

bool LayoutGroup::Apply() {
  Gather();
  if (!m_stale && m_arrangedSize == GetRect().Size()) return false;
  Arrange();
  m_arrangedSize = GetRect().Size();
  m_stale = false;
  return true;
}

void LayoutGroup::Gather() {
  std::size_t count = 0;
  for (const Node& child : GetNode().Children()) {
    auto* rect = child.ActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
    if (!rect || rect->IsLoose()) continue;
    if (count == m_items.size()) m_items.emplace_back();
    const Item item{rect, rect->Size()};
    // Stores the new item and compares the old one with it. A slot just added holds a null rect,
    // so a new child always counts as a change.
    m_stale |= std::exchange(m_items[count++], item) != item;
  }
  // Catches children lost from the end of the list, which the loop never reaches.
  m_stale |= count != m_items.size();
  m_items.resize(count);
}

void LineLayout::Load(const Props& props) {
  props.Expect({"padding", "spacing", "align"});
  LoadGroup(props);
}

Vec2 LineLayout::Measure() const {
  const int across = 1 - m_axis;
  Vec2 size{0};
  for (const Item& item : Items()) {
    size[m_axis] += item.size[m_axis] + Spacing();
    size[across] = std::max(size[across], item.size[across]);
  }
  // The loop adds a gap after every child, one too many: three of 100 with gaps of 10 come to 330,
  // less 10.
  if (!Items().empty()) size[m_axis] -= Spacing();
  return size;
}

void LineLayout::Arrange() {
  const int across = 1 - m_axis;
  float offset = OffsetFor(Measure())[m_axis];
  for (const auto& [rect, size] : Items()) {
    Place(*rect, m_axis, offset);
    // Equal anchors mean that the child is not stretched across the line; a stretched one is left
    // alone. Each child is aligned by its own size here, not by the largest.
    if (rect->AnchorMin()[across] == rect->AnchorMax()[across]) Place(*rect, across, OffsetFor(size)[across]);
    offset += size[m_axis] + Spacing();
  }
}

void GridLayout::Load(const Props& props) {
  props.Expect({"padding", "spacing", "align", "cell", "columns"});
  LoadGroup(props);
  m_cell = props.Get("cell", m_cell);
  m_columns = props.Get("columns", m_columns);
}

int GridLayout::Columns() const {
  if (m_columns > 0) return m_columns;
  // One gap is added because n columns have only n - 1 gaps: a room of 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3 columns.
  const float room = GetRect().Size().x - GetPadding().Total().x + Gap().x + kFitTolerance;
  return std::max(1, ToInt(room / (m_cell.x + Gap().x)));
}

Vec2 GridLayout::Measure() const {
  const int count = static_cast<int>(Items().size());
  const int columns = Columns();
  // Rounds up: 7 children in 3 columns take 6 / 3 + 1 = 3 rows.
  const int rows = count > 0 ? (count - 1) / columns + 1 : 0;
  return {Span(std::min(count, columns), m_cell.x, Gap().x), Span(rows, m_cell.y, Gap().y)};
}

void GridLayout::Arrange() {
  const Vec2 start = OffsetFor(Measure());
  const int columns = Columns();
  int index = 0;
  for (const Item& item : Items()) {
    // With 3 columns, index 5 goes to column 2 of row 1, both counted from 0.
    const Vec2 offset = start + Vec2(index % columns, index / columns) * (m_cell + Gap());
    // Gather recorded the size from before this, so a child resized here makes the next pass
    // arrange once more.
    item.rect->SetSize(m_cell);
    Place(*item.rect, 0, offset.x);
    Place(*item.rect, 1, offset.y);
    ++index;
  }
}

}  // namespace pebblor
