/*
 * Collects the press animators of a machine model, so that one call sets their speed, and switches
 * its sand effect. Init must run before the other methods, which use the sand node it binds.
 */
#include "scene/production/machine/MachineView.h"

#include "framework/Util.h"
#include "platform/motion/Animator.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/MachineAnimEvents.h"
#include "scene/production/machine/MachineCtrlView.h"

namespace pebblor {

void MachineView::Init(MachineCtrlView& ctrlView) {
  Util::Bind(GetNode(), m_psSand, "Particle System");
  ShowPsSand(false);
  for (MachineBtnAnimEvent* press : GetNode().GetComponentsInChildren<MachineBtnAnimEvent>()) {
    Animator* animator = press->GetNode().GetComponent<Animator>();
    if (!animator) continue;
    // The list is empty only until the first press with an animator is added, so one stroke makes
    // one call, however many presses there are.
    if (m_btnAnimList.empty()) press->eventAction = [&ctrlView](int) { ctrlView.ProductBaseBrick(); };
    m_btnAnimList.push_back(animator);
  }
}

void MachineView::RefreshSpeed(float speed) {
  for (Animator* press : m_btnAnimList) press->SetSpeed(speed + MachineCtrl::ExtarSpeedMul());
}

void MachineView::ShowPsSand(bool show) { m_psSand->SetActive(show); }

}  // namespace pebblor
