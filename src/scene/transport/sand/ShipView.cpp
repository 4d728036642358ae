/*
 * Drives the ship through a cycle of waiting, sailing out and sailing back. StartWork finds an
 * empty group, and SetSandGroup shares its piles among the spouts and starts the voyage. On the
 * way out the model moves first and the spouts then read their new place. They report back through
 * NextPile, which can hand them another group without stopping the ship.
 */
#include "scene/transport/sand/ShipView.h"

#include <algorithm>
#include <functional>

#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Node.h"
#include "scene/transport/sand/SandCtrlView.h"
#include "scene/transport/sand/SandGroupView.h"
#include "scene/transport/sand/SandPileView.h"

namespace pebblor {
namespace {

constexpr float kFinalX = -6;
// Seconds for one way at speed 1.
constexpr float kMoveTime = 60;
// One way takes 60 / 2 = 30 seconds at this speed, and 60 / 3 = 20 in the tutorial.
constexpr float kSpeed = 2;
constexpr float kTutorialSpeed = 3;
// Each spout opens this much earlier than the one before it.
constexpr float kOutletOffset = 0.1f;

}  // namespace

void ShipView::Init(SandCtrlView& ctrlView) {
  m_ctrlView = &ctrlView;
  m_shipModel = &GetNode().Get("ShipModel");
  m_lookTarget = &m_shipModel->Get("LookTarget");
  m_startPos = m_shipModel->Position();
  m_finalPos = {kFinalX, m_startPos.y, m_startPos.z};
  // A second Init keeps the spouts that are already bound, or each would be listed twice.
  if (!m_outletList.empty()) return;
  for (const char* path : {"Ship/Sand01", "Ship/Sand02", "Ship/Sand03", "Ship/Sand04"}) {
    if (Node* spout = m_shipModel->Find(path)) {
      m_outletList.emplace_back(*this, *spout, kOutletOffset * static_cast<float>(m_outletList.size() + 1));
    }
  }
}

void ShipView::Recycle() {
  m_state = ShipState::Idle;
  m_checkTimer.Reset();
  m_curTime = 0;
  m_shipModel->SetPosition(m_startPos);
  for (ShipSandOutlet& outlet : m_outletList) outlet.Recycle();
}

void ShipView::StartWork() {
  if (m_state != ShipState::Idle) return;
  m_checkTimer.Reset();
  SetSandGroup(m_ctrlView->GetEmptyGroup());
  m_speed = TutorialMgr::InBaseTutorial() ? kTutorialSpeed : kSpeed;
}

void ShipView::NextPile() {
  if (std::ranges::any_of(m_outletList, &ShipSandOutlet::HasPiles)) return;
  SetSandGroup(m_ctrlView->GetEmptyGroup(m_groupID + 1));
  TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::Welcome);
}

// Null changes nothing: an idle ship stays idle, and one under way sails on with its spouts empty.
void ShipView::SetSandGroup(const SandGroupView* group) {
  if (!group) return;
  m_groupID = group->Index();
  m_state = ShipState::ToFinal;
  if (m_outletList.empty()) return;

  std::vector<SandPileView*> piles(group->PileList().begin(), group->PileList().end());
  std::ranges::sort(piles, std::greater(), [](const SandPileView* pile) { return pile->GetNode().Position().z; });
  // The pile with the greatest z goes to the first spout. With six piles and four spouts, the last
  // spout gets the fourth, fifth and sixth.
  for (std::size_t i = 0; i < piles.size(); ++i) m_outletList[std::min(i, m_outletList.size() - 1)].SetPile(*piles[i]);
}

void ShipView::OnUpdate() {
  switch (m_state) {
    case ShipState::Idle:
      if (m_checkTimer.Tick()) StartWork();
      break;
    case ShipState::ToFinal:
      if (Sail(m_startPos, m_finalPos)) m_state = ShipState::ToStart;
      for (ShipSandOutlet& outlet : m_outletList) outlet.m_Update();
      break;
    case ShipState::ToStart:
      if (Sail(m_finalPos, m_startPos)) m_state = ShipState::Idle;
      break;
  }
}

bool ShipView::Sail(Vec3 from, Vec3 to) {
  m_curTime += Time::Delta() * m_speed;
  m_shipModel->SetPosition(Lerp(from, to, m_curTime / kMoveTime));
  if (m_curTime < kMoveTime) return false;
  // The clock serves both ways, so it must be back at zero before the other one begins.
  m_curTime = 0;
  return true;
}

}  // namespace pebblor
