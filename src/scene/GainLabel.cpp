/*
 * Writes an amount on the label, shows it and lets a coroutine hide it again.
 */
#include "scene/GainLabel.h"

#include "framework/AcNumMgr.h"
#include "platform/base/Format.h"
#include "platform/ui/Text.h"

namespace pebblor {
namespace {

constexpr float kShowTime = 1;

}  // namespace

void GainLabel::Show(double gold, float multiplier) {
  std::string label = AcNumMgr::ACNum(gold);
  if (multiplier > 1) label += Format("<size=30>x{0}</size>", multiplier);
  GetNode().GetComponentInChildren<Text>()->SetText(label);
  GetNode().SetActive(true);
  // Without this, the timer of an earlier call would hide the new amount before its second is
  // over.
  m_coDelay.Stop();
  m_coDelay = StartRoutine(HideLater());
}

Routine GainLabel::HideLater() {
  co_await Seconds{kShowTime};
  GetNode().SetActive(false);
}

}  // namespace pebblor
