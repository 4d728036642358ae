#pragma once

#include <vector>

#include "platform/ui/Layout.h"

namespace pebblor {

// Places the shown children of its node in order, from the top left, and anchors them there. It does so again only
// when they, their sizes or its own rectangle have changed. Every group takes:
//
//   padding = 0, spacing = 0,
//   align = { 0.5, 0.5 }   -- where the children go in spare room: { 0, 0 } is bottom left, { 1, 1 } top right
class LayoutGroup : public Layout {
 public:
  const Padding& GetPadding() const { return m_padding; }

  // What the children need, with the padding. Only while the group is active.
  Vec2 PreferredSize();

 protected:
  struct Item {
    RectTransform* rect = nullptr;
    Vec2 size{0};

    bool operator==(const Item&) const = default;
  };

  void LoadGroup(const Props& props);
  void OnEnable() override;

  const std::vector<Item>& Items() const { return m_items; }
  Vec2 Gap() const { return m_spacing; }
  // Offsets are measured right and down from the top left of the group.
  Vec2 OffsetFor(Vec2 size) const;
  static void Place(RectTransform& child, int axis, float offset);

 private:
  virtual Vec2 Measure() const = 0;
  virtual void Arrange() = 0;

  bool Apply() override;
  void Gather();

  Padding m_padding;
  Vec2 m_spacing{0};
  Vec2 m_align{0.5f};
  std::vector<Item> m_items;
  Vec2 m_arrangedSize{0};
  bool m_stale = true;
};

// Children in one line, each at its own size. One that is stretched across the line stays so.
class LineLayout : public LayoutGroup {
 public:
  float Spacing() const { return Gap()[m_axis]; }

 protected:
  explicit LineLayout(int axis) : m_axis(axis) {}
  void Load(const Props& props) override;

 private:
  Vec2 Measure() const override;
  void Arrange() override;

  int m_axis;
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) {}
};

// Children in rows, all given one size.
//
//   GridLayout = { cell = { 100, 100 }, spacing = { 0, 0 },
//                  columns = 0 }   -- 0: as many as fit
class GridLayout : public LayoutGroup {
 public:
  Vec2 CellSize() const { return m_cell; }

 protected:
  void Load(const Props& props) override;

 private:
  Vec2 Measure() const override;
  void Arrange() override;
  int Columns() const;

  Vec2 m_cell{100};
  int m_columns = 0;
};

}  // namespace pebblor
