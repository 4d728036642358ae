/*
 * Carries one lump of sand along the chute on a pooled model, which goes back to the pool when the
 * ride ends. The owner calls m_Update at each of its updates, and a true result marks the arrival.
 */
#include "scene/transport/sand/ShipProductView.h"

#include "framework/ObjectPool.h"
#include "framework/PointData.h"
#include "platform/core/Time.h"
#include "scene/PathProxy.h"
#include "scene/WorldModel.h"

namespace pebblor {
namespace {

constexpr float kRideTime = 2;

}  // namespace

void ShipProductView::Launch() {
  m_model = &SpawnPooled("AutoArea", "Product_ship", *m_chute->GetNode().Parent());
  m_model->SetLocalScale(1);
  m_curTime = 0;
  // Placed at once, so the model starts at the head of the path and not wherever it was spawned.
  Place();
}

bool ShipProductView::m_Update() {
  if (!InUse()) return false;
  m_curTime += Time::Delta();
  Place();
  if (m_curTime < kRideTime) return false;
  Recycle();
  return true;
}

void ShipProductView::Recycle() {
  if (InUse()) ObjectPool::Instance().Recycle(*m_model);
  m_model = nullptr;
}

void ShipProductView::Place() {
  const PointData point = m_chute->GetPoint(m_curTime / kRideTime);
  m_model->SetPosition(point.pos);
  m_model->SetLocalEuler(point.euler);
}

}  // namespace pebblor
