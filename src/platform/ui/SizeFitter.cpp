/*
 * Works out the size that the node's content wants, holds it between the two limits and sets it on
 * the chosen axes. Apply returns false when the rectangle already fits, so a caller can tell
 * whether anything moved.
 */
#include "platform/ui/SizeFitter.h"

#include "platform/core/Node.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {
namespace {

// Smaller differences are rounding.
constexpr float kTolerance = 0.001f;

}  // namespace

void SizeFitter::Load(const Props& props) {
  props.Expect({"width", "height", "min", "max"});
  m_width = props.Get("width", m_width);
  m_height = props.Get("height", m_height);
  m_min = props.Get("min", m_min);
  m_max = props.Get("max", m_max);
}

bool SizeFitter::Apply() {
  const Vec2 size = GetRect().Size();
  const Vec2 wanted = glm::clamp(WantedSize(), m_min, m_max);
  // With only width set, a rectangle of 200 by 80 whose content wants 300 by 50 becomes 300 by 80.
  const Vec2 fitted{m_width ? wanted.x : size.x, m_height ? wanted.y : size.y};
  if (glm::distance(fitted, size) < kTolerance) return false;
  GetRect().SetSize(fitted);
  return true;
}

Vec2 SizeFitter::WantedSize() const {
  const Vec2 size = GetRect().Size();
  // An inactive group keeps the present size; the graphic is not asked in its place.
  if (auto* group = GetNode().GetComponent<LayoutGroup>()) return group->IsActive() ? group->PreferredSize() : size;
  const auto* graphic = GetNode().GetComponent<Graphic>();
  // A fitted width lets a text run up to the maximum before it wraps; otherwise it must wrap at
  // the width it has.
  return graphic ? graphic->PreferredSize(m_width ? m_max.x : size.x) : size;
}

}  // namespace pebblor
