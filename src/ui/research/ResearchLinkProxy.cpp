/*
 * Joins two cells with three rectangles: a stub out of each cell's facing edge and a crossing
 * piece between the stubs. SetLink computes all positions relative to the link's own node and
 * stores none of them, so it has to be called again once a cell has moved. OnCreate must have
 * bound the three children before that.
 */
#include "ui/research/ResearchLinkProxy.h"

#include <cmath>

#include "framework/Util.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace pebblor {
namespace {

float Side(bool positive) { return positive ? 1 : -1; }

void Place(RectTransform& piece, Vec2 pivot, Vec2 position, Vec2 size) {
  piece.SetPivot(pivot);
  piece.SetSize(size);
  piece.SetAnchoredPosition(position);
}

}  // namespace

void ResearchLinkProxy::OnCreate() {
  Util::Bind(GetNode(), m_rectOut, "out");
  Util::Bind(GetNode(), m_rectLine, "line");
  Util::Bind(GetNode(), m_rectIn, "in");
  m_imgList = GetNode().GetComponentsInChildren<Image>();
}

void ResearchLinkProxy::SetLink(const RectTransform& from, const RectTransform& to, float scale, float offsetOut,
                                float offsetIn) const {
  const ScrollView& view = *GetNode().GetComponentInParents<ScrollView>();
  const Vec2 origin = view.PlaceOf(GetNode());
  const Vec2 p1 = view.PlaceOf(from.GetNode()) - origin;
  const Vec2 p2 = view.PlaceOf(to.GetNode()) - origin;

  // The link leaves and enters the cells along one axis, and crosses over on the other.
  const int along = std::abs(p1.y - p2.y) > from.Size().y + scale ? 1 : 0;
  const int across = 1 - along;
  const auto point = [along](float onAlong, float onAcross) {
    return along == 0 ? Vec2(onAlong, onAcross) : Vec2(onAcross, onAlong);
  };
  // Both point from `to` towards `from`.
  const float back = Side(p1[along] >= p2[along]);
  const float aside = Side(p1[across] >= p2[across]);

  // Each end lies on the cell edge that faces the other cell, so half the cell's size is taken off
  // at both sides of the gap.
  const Vec2 out = p1 - point(back * from.Size()[along] / 2, aside * offsetOut);
  const Vec2 in = p2 + point(back * to.Size()[along] / 2, -aside * offsetIn);
  // Signed. Each stub gets half the gap as its length, and the pivots below make the two grow
  // towards each other.
  const float half = (in[along] - out[along]) / 2;
  const float shift = in[across] - out[across];
  const Vec2 stubSize = point(std::abs(half), scale);
  Place(*m_rectOut, point(back > 0 ? 1 : 0, 0.5f), out, stubSize);
  Place(*m_rectIn, point(back > 0 ? 0 : 1, 0.5f), in, stubSize);

  // Moved by half its thickness both ways, the crossing piece makes square corners with the two stubs.
  const float corner = Side(along == 0) * scale / 2;
  // With `from` at (0, 0), `to` at (100, -200), cells of 100 by 100, a thickness of 10 and no
  // offsets, the ends are (0, -50) and (100, -150) and the middle is (45, -105). The piece spans x
  // -5 to 95 and y -110 to -100: it closes the corner below the first stub and touches the side of
  // the second.
  const Vec2 middle = out + point(half + back * corner, shift / 2 + Side(shift > 0) * corner);
  Place(*m_rectLine, Vec2(0.5f), middle, point(scale, std::abs(shift)));
}

void ResearchLinkProxy::SetColor(Color color) const {
  for (Image* image : m_imgList) image->SetColor(color);
}

}  // namespace pebblor
