#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace pebblor {

class MiningFactoryCtrlView;

enum class MiningFactoryTruckState { ToReady, WaitLoad, Leave };

// A gem truck. It queues on the transport road until a loader has filled it, drives off and comes round again.
class MiningFactoryTruckView : public Component {
 public:
  // Trucks that are spawned together reach the road in the order of their `offset`.
  void Spawn(MiningFactoryCtrlView& ctrlView, int offset);
  void Recycle();

  // Its place in the queue as it last worked it out; 0 for the first.
  float MaxDis() const { return m_maxDis; }
  // It stands empty in the yard's half of the road, and no loader has reserved it.
  bool CanLoad() const;
  // It stands still from Reserve to Release.
  void Reserve() { m_inUse = true; }
  void Release();
  void ShowItem(int count);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Place();
  void NextState();
  void JoinQueue();

  MiningFactoryCtrlView* m_ctrlView = nullptr;
  std::vector<Node*> m_itemList;
  MiningFactoryTruckState m_state = MiningFactoryTruckState::ToReady;
  float m_curDis = 0;
  float m_progress = 0;
  float m_maxDis = 0;
  int m_curItemCount = 0;
  bool m_inUse = false;
  bool m_isWaitting = false;
};

}  // namespace pebblor
