/*
 * Switches an arrow between moving and resting by its colour, animator and rotation. Init must run
 * before ShowArrow, which uses the three components it binds.
 */
#include "scene/ArrowProxy.h"

#include "framework/Util.h"
#include "framework/components/RotateProxy.h"
#include "platform/motion/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace pebblor {
namespace {

constexpr Color kShownColor = Color::Rgb(0x00A5D1);
constexpr Color kRestingColor = Color::Rgb(0x808080);

}  // namespace

void ArrowProxy::Init() {
  Util::Bind(GetNode(), m_mrArrow, "Arrow");
  Util::Bind(GetNode(), m_animArrow, "Arrow");
  Util::Bind(GetNode(), m_rotArrow, "Arrow");
}

void ArrowProxy::ShowArrow(bool show) {
  m_mrArrow->OwnMaterial().SetColor(show ? kShownColor : kRestingColor);
  // The animator's state tells whether the arrow already moves or rests, so repeated calls, as on
  // each change of gold, do not restart the bounce.
  if (m_animArrow->Enabled() == show) return;
  m_animArrow->SetEnabled(show);
  m_animArrow->Reset();
  m_rotArrow->SetEnabled(show);
}

}  // namespace pebblor
