/*
 * Paints a sprite, or plain white tinted by the colour, into the node's rectangle. Paint drops
 * what cannot be seen, fits the aspect if asked, and then chooses between nine slices and a whole
 * picture; a radial fill takes the second way even for a sliced sprite. Both ways ask the atlas
 * for a picture suited to the size shown, and hand the Painter matching areas of rectangle and
 * picture. The whole look sits in one struct, so copying an image copies it in one step.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "platform/render/Material.h"
#include "platform/ui/Painter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace pebblor {
namespace {

constexpr float kSizeStepsPerOctave = 4;

// `scale` is the size it is shown at, against its own.
Atlas::Entry PictureOf(const Sprite* sprite, float scale, Painter& painter) {
  if (!sprite) return Atlas::White();
  const float width = sprite->Size().x * Painter::StepUp(scale, kSizeStepsPerOctave) * painter.Density();
  return painter.GetAtlas().Get(*sprite, width);
}

// A 100 by 50 shape in a 300 by 100 area has room for 3 and 2 times its size; the smaller wins,
// giving 200 by 100 in the middle.
Rect Inscribed(Vec2 shape, const Rect& area) {
  const Vec2 room = area.Size() / shape;
  const Vec2 half = shape * std::min(room.x, room.y) * 0.5f;
  return {area.Center() - half, area.Center() + half};
}

// Where a hand from the middle of the unit square meets its edge, `turns` clockwise from the top.
Vec2 HandTip(float turns) {
  const float angle = glm::radians(360 * turns);
  const Vec2 direction(std::sin(angle), std::cos(angle));
  // Dividing by the larger component pushes the tip from a circle out to the square: an eighth of
  // a turn lands on the corner (1, 1), a quarter on (1, 0.5).
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// Built from triangles of at most an eighth of a turn, because the corners of the square fall on
// eighths and no triangle may cut across one. For 0.3 turns they end at 0.125, 0.25 and 0.3. The
// sign of `turns` gives the direction.
void PaintSector(Painter& painter, const Rect& area, const Atlas::Entry& picture, Painter::Ink ink, float turns) {
  constexpr float kEighth = 0.125f;
  const float length = std::abs(turns);
  for (int i = 0; i * kEighth < length; ++i) {
    const std::array corners{Vec2(0.5f), HandTip(std::copysign(i * kEighth, turns)),
                             HandTip(std::copysign(std::min((i + 1) * kEighth, length), turns))};
    painter.Piece(area, picture, ink, corners);
  }
}

}  // namespace

void Image::Load(const Props& props) {
  props.Expect({"color", "hit", "sprite", "cornerScale", "keepAspect", "fill", "fillReverse", "fillAmount", "grey"});
  Graphic::Load(props);
  if (props.Has("sprite")) {
    const auto path = props.Get<std::string>("sprite");
    m_look.sprite = Sprite::Load(path);
    if (!m_look.sprite) throw ContentError(fmt::format("there is no sprite '{}'", path));
  }
  m_look.cornerScale = props.Get("cornerScale", m_look.cornerScale);
  // Written as a negation so that NaN is refused too.
  if (!(m_look.cornerScale > 0)) throw ContentError("cornerScale must be above 0");
  m_look.keepAspect = props.Get("keepAspect", m_look.keepAspect);
  m_look.fill = props.Choose<Fill>(
      "fill", {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
  m_look.fillReverse = props.Get("fillReverse", m_look.fillReverse);
  SetFillAmount(props.Get("fillAmount", m_look.fillAmount));
  m_look.grey = props.Get("grey", m_look.grey);
}

void Image::CopyState(const Component& original) {
  Graphic::CopyState(original);
  m_look = static_cast<const Image&>(original).m_look;
}

void Image::SetNativeSize() {
  if (m_look.sprite) GetRect().SetSize(m_look.sprite->Size());
}

void Image::SetMaterial(const Material* material) { m_look.grey = material && material->IsGrey(); }

Vec2 Image::PreferredSize(float /*width*/) const {
  if (!m_look.sprite) return Vec2(0);
  const Sprite::Border& border = m_look.sprite->GetBorder();
  // A sliced sprite asks only for room for its corners, since its middle can stretch.
  return m_look.sprite->IsSliced() ? (border.bottomLeft + border.topRight) * m_look.cornerScale : m_look.sprite->Size();
}

void Image::Paint(Painter& painter) {
  Rect area = GetRect().LocalRect();
  const bool hasArea = area.Size().x > 0 && area.Size().y > 0;
  // An empty rectangle must stop here, before its size is used in the divisions further on.
  if (!hasArea || m_look.fillAmount <= 0 || !painter.Shows(area)) return;
  if (m_look.sprite && m_look.keepAspect) area = Inscribed(m_look.sprite->Size(), area);
  if (m_look.sprite && m_look.sprite->IsSliced() && m_look.fill != Fill::Radial) {
    PaintSliced(painter, area);
  } else {
    PaintWhole(painter, area);
  }
}

int Image::FillAxis() const { return m_look.fill == Fill::Vertical ? 1 : 0; }

Rect Image::Filled(Rect area) const {
  const int axis = FillAxis();
  // For an area from 0 to 200 and an amount of 0.25, 150 is empty: 0 to 50 is left, or 150 to 200
  // in reverse.
  const float empty = area.Size()[axis] * (1 - m_look.fillAmount);
  if (m_look.fillReverse) {
    area.min[axis] += empty;
  } else {
    area.max[axis] -= empty;
  }
  return area;
}

void Image::PaintSliced(Painter& painter, Rect area) const {
  const Sprite::Border& border = m_look.sprite->GetBorder();
  const Vec2 ends = border.bottomLeft + border.topRight;
  // The tighter axis sets the scale for both, which is how the corners keep their shape.
  float corner = m_look.cornerScale * std::min(Progress(area.Size().x, ends.x * m_look.cornerScale),
                                               Progress(area.Size().y, ends.y * m_look.cornerScale));
  // Chosen before the fill shortens the bar, so that a moving fill amount does not change the size
  // asked of the atlas.
  const Atlas::Entry picture = PictureOf(m_look.sprite, corner, painter);

  // A bar shorter than its two ends dwindles to a dot, which stays inside a trough of the same shape.
  area = Filled(area);
  const int along = FillAxis();
  const int across = 1 - along;
  const float dwindle = Progress(area.Size()[along], ends[along] * corner);
  // The bar narrows by the same factor as its corners: at a height of 40 and a dwindle of 0.5, 10
  // goes from each side and 20 is left.
  const float inset = area.Size()[across] * (1 - dwindle) / 2;
  area.min[across] += inset;
  area.max[across] -= inset;
  corner *= dwindle;

  const Vec2 size = m_look.sprite->Size();
  const std::array cuts{area.min, area.min + border.bottomLeft * corner, area.max - border.topRight * corner, area.max};
  // The same four cuts as shares of the picture. A sprite 100 wide with borders of 20 is cut at 0,
  // 0.2, 0.8 and 1, whatever the scale of its corners on screen.
  const std::array shares{Vec2(0), border.bottomLeft / size, 1.f - border.topRight / size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
      painter.Quad(cell(cuts), picture, {GetColor(), m_look.grey}, cell(shares));
    }
  }
}

void Image::PaintWhole(Painter& painter, Rect area) const {
  const Vec2 stretch = m_look.sprite ? area.Size() / m_look.sprite->Size() : Vec2(1);
  // The geometric mean stands for an uneven stretch: 2 across and 0.5 up count as 1.
  const Atlas::Entry picture = PictureOf(m_look.sprite, std::sqrt(stretch.x * stretch.y), painter);
  const Painter::Ink ink{GetColor(), m_look.grey};
  if (m_look.fill == Fill::Radial) {
    PaintSector(painter, area, picture, ink, m_look.fillReverse ? -m_look.fillAmount : m_look.fillAmount);
  } else {
    // Cutting the unit square by the same share as the area crops the picture instead of squeezing
    // it.
    painter.Quad(Filled(area), picture, ink, Filled({Vec2(0), Vec2(1)}));
  }
}

}  // namespace pebblor
