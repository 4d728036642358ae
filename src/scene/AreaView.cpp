/*
 * Ties an area's model to the camera and its arrow. BindArea finds the centre and the arrow, and
 * must run before the rest, which uses both without a check. A tap goes through the tutorial's
 * test to GotoTarget, which leaves the decision to CameraCtrl.
 */
#include "scene/AreaView.h"

#include "model/areas/AreaMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "scene/ArrowProxy.h"
#include "scene/CameraCtrl.h"
#include "scene/NodeQuery.h"

namespace pebblor {
namespace {

// True in the three states that wait for an upgrade of this very area. The auto area and the
// mining factory have none, so they do not answer taps during the basic tutorial.
bool TutorialAwaits(AreaType area) {
  const BaseTutorialState state = TutorialMgr::CurState();
  return (area == AreaType::Sand && state == BaseTutorialState::UpgradeGrape) ||
         (area == AreaType::Machine && state == BaseTutorialState::UpgradeMachine) ||
         (area == AreaType::Office && state == BaseTutorialState::UpgradeOffice);
}

}  // namespace

void AreaView::BindArea(AreaType area, std::string_view centerPath, std::string_view arrowPath) {
  m_area = area;
  // IsBound tests this pointer, so it also marks the model as bound.
  m_center = &GetNode().Get(centerPath);
  m_arrow = Attach<ArrowProxy>(GetNode().Get(arrowPath));
}

void AreaView::OnTap() {
  if (!TutorialMgr::InBaseTutorial() || TutorialAwaits(m_area)) GotoTarget();
}

void AreaView::GotoTarget(bool ignoreUI, bool isMissionTip) const {
  CameraCtrl::Instance().ClickObj(*m_center, ignoreUI, isMissionTip);
}

void AreaView::PlayUpgradeEffect() const { CameraCtrl::Instance().PlayUpgradeEffect(m_center->Position()); }

void AreaView::RefreshArrow() const { m_arrow->ShowArrow(BaseAreaMgr::Of(m_area).CanUpgrade()); }

}  // namespace pebblor
