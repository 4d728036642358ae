/*
 * Drives a truck round two roads: up the transport road in a queue, then, once loaded, away on the
 * leave road and back into the queue. The distance along the present road decides its place, and
 * reaching the end brings the next state.
 */
#include "scene/transport/mining/MiningFactoryTruckView.h"

#include "framework/ObjectPool.h"
#include "platform/core/Time.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/transport/mining/MiningFactoryCtrlView.h"

namespace pebblor {
namespace {

using enum MiningFactoryTruckState;

constexpr float kSpeed = 2;
// Shares of the transport road.
constexpr float kSpawnGap = 0.2f;
constexpr float kYardBegins = 0.5f;

}  // namespace

void MiningFactoryTruckView::OnCreate() { m_itemList = ChildrenOf(GetNode().Get("Model/car03_Sand/gembox")); }

void MiningFactoryTruckView::Spawn(MiningFactoryCtrlView& ctrlView, int offset) {
  m_ctrlView = &ctrlView;
  JoinQueue();
  // Trucks start before the road's beginning: offset 2 on a road of 50 units gives -20, which is
  // 10 s of driving.
  m_curDis = -kSpawnGap * offset * ctrlView.TransportRoad().TotalLength();
  Place();
}

void MiningFactoryTruckView::Recycle() {
  m_inUse = false;
  m_isWaitting = false;
  ObjectPool::Instance().Recycle(GetNode());
}

bool MiningFactoryTruckView::CanLoad() const {
  return !m_inUse && m_curItemCount == 0 && (m_isWaitting || m_state == WaitLoad) && m_progress >= kYardBegins;
}

void MiningFactoryTruckView::Release() {
  m_inUse = false;
  // A truck loaded further back is still ToReady; it drives to the road's end first and leaves
  // from there.
  if (m_state == WaitLoad) NextState();
}

void MiningFactoryTruckView::ShowItem(int count) {
  m_curItemCount = count;
  ShowFirst(m_itemList, count);
}

void MiningFactoryTruckView::OnUpdate() {
  if (m_inUse || m_state == WaitLoad) return;
  if (m_state == ToReady) m_maxDis = m_ctrlView->GetMaxWaitLoadDistance(*this);
  m_isWaitting = m_state == ToReady && m_maxDis > 0 && m_curDis >= m_maxDis;
  if (m_isWaitting) return;

  m_curDis += Time::Delta() * kSpeed;
  Place();
  if (m_progress < 1) return;
  NextState();
  // The next road starts from 0. In WaitLoad m_progress keeps its value from the road's end, as
  // Place is not called there, so CanLoad still holds.
  m_curDis = 0;
}

void MiningFactoryTruckView::Place() {
  const PathProxy& road = m_state == Leave ? m_ctrlView->LeaveRoad() : m_ctrlView->TransportRoad();
  SetPose(GetNode(), road.GetPoint(m_curDis, m_progress));
}

void MiningFactoryTruckView::NextState() {
  if (m_state == Leave) {
    JoinQueue();
  } else if (m_state == ToReady && m_curItemCount == 0) {
    m_state = WaitLoad;
  } else {
    m_ctrlView->ReduceWaitLoadTruck(*this);
    m_state = Leave;
  }
}

void MiningFactoryTruckView::JoinQueue() {
  // Emptied first, since CanLoad refuses a truck that has gems.
  ShowItem(0);
  m_ctrlView->AddWaitLoadTruck(*this);
  m_state = ToReady;
}

}  // namespace pebblor
