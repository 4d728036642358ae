/*
 * Owns the link between the game's messages and the railway's view, and passes forklifts'
 * questions on to it. Init spawns the view before it adds the listeners, because they use it
 * without a null check.
 */
#include "scene/transport/train/TrainCtrl.h"

#include "scene/NodeQuery.h"
#include "scene/WorldModel.h"

namespace pebblor {

void TrainCtrl::Init() {
  SpawnModel();
  InitMsg();
}

TrainView* TrainCtrl::GetCanUseTrainView(Vec3 forkliftPos) const {
  return m_ctrlView ? m_ctrlView->GetCanUseTrainView(forkliftPos) : nullptr;
}

// Without a railway there is no crossing to wait at, so the answer is yes.
bool TrainCtrl::MayCross(const Node& forklift, Vec3 ahead) const {
  return !m_ctrlView || m_ctrlView->MayCross(forklift, ahead);
}

void TrainCtrl::LeaveCrossing(const Node& forklift) const {
  if (m_ctrlView) m_ctrlView->LeaveCrossing(forklift);
}

void TrainCtrl::SpawnModel() { m_ctrlView = Attach<TrainCtrlView>(SpawnWorldModel("Train", "TrainCtrl", GetNode())); }

void TrainCtrl::InitMsg() {
  m_listeners.Add(SendType::MachineUpgrade, [this] { m_ctrlView->Refresh(); });
  // The old view is recycled before the new one takes its place. The other listeners look the
  // pointer up when they run, so they need not be added again.
  m_listeners.Add(SendType::WorldChange, [this] {
    m_ctrlView->Recycle();
    SpawnModel();
  });
  m_listeners.Add(SendType::AcceptOrder, [this] { m_ctrlView->SetInOrder(true); });
  m_listeners.Add(SendType::RefreshOrder, [this] { m_ctrlView->SetInOrder(false); });
  m_listeners.Add(SendType::OrderValueChange, [this] { m_ctrlView->OrderStateChange(); });
  m_listeners.Add(SendType::OrderOutTime, [this] { m_ctrlView->OrderStateChange(); });
}

}  // namespace pebblor
