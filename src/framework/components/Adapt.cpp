/*
 * Fits canvases and single nodes to the shape of the screen, judged by its aspect. CanvasAdapt
 * fits at creation and again in the update where the screen crosses the wide limit; Adapt picks
 * one placement at creation and keeps it.
 */
#include "framework/components/Adapt.h"

#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace pebblor {

namespace {

bool IsWideScreen() { return Screen::Aspect() > 0.7f; }
bool IsTallScreen() { return Screen::Aspect() <= 0.5f; }

}  // namespace

void CanvasAdapt::Load(const Props& props) {
  props.Expect({"ipadMatch"});
  m_ipadMatch = props.Get("ipadMatch", m_ipadMatch);
}

void CanvasAdapt::OnUpdate() {
  // m_wide holds what the last Fit saw, so a resize that stays on one side of the limit costs
  // nothing.
  if (IsWideScreen() != m_wide) Fit();
}

void CanvasAdapt::Fit() {
  m_wide = IsWideScreen();
  if (Canvas* canvas = GetNode().GetComponent<Canvas>()) canvas->SetMatch(m_wide ? m_ipadMatch : 0);
}

void Adapt::Load(const Props& props) {
  props.Expect({"baseScale", "ipadScale", "ipadOffsetPos", "iphoneXScale", "iphoneXOffsetPos"});
  m_base.scale = props.Get("baseScale", m_base.scale);
  m_wide = {props.Get("ipadScale", m_wide.scale), props.Get("ipadOffsetPos", m_wide.offset)};
  m_tall = {props.Get("iphoneXScale", m_tall.scale), props.Get("iphoneXOffsetPos", m_tall.offset)};
}

void Adapt::OnCreate() {
  // An aspect of 0.75 is wide, 0.5625 takes the base and 0.46 is tall, as is exactly 0.5.
  const Placement& placement = IsWideScreen() ? m_wide : IsTallScreen() ? m_tall : m_base;
  Node& node = GetNode();
  node.SetLocalScale(placement.scale);
  // The scale replaces the node's own, but the offset is added to its position.
  node.SetLocalPosition(node.LocalPosition() + placement.offset);
}

}  // namespace pebblor
