#pragma once

#include <vector>

#include "framework/IntervalTimer.h"
#include "platform/core/Component.h"
#include "scene/transport/sand/ShipSandOutlet.h"

namespace pebblor {

class SandCtrlView;
class SandGroupView;

enum class ShipState { Idle, ToFinal, ToStart };

// The refill ship: it sails along the pit and back, and on the way out fills the groups that have been dug away.
class ShipView : public Component {
 public:
  void Init(SandCtrlView& ctrlView);
  // Idle at its start, with its spouts closed.
  void Recycle();

  ShipState State() const { return m_state; }
  // What the tutorial's camera follows.
  Node& LookTarget() const { return *m_lookTarget; }

  // Sets sail if it is idle and a group is empty. An idle ship also looks by itself now and then.
  void StartWork();
  // A spout has finished. After the last one, the same pass fills the next group if that is empty.
  void NextPile();

 private:
  static constexpr float kCheckTime = 5;

  void OnUpdate() override;
  void SetSandGroup(const SandGroupView* group);
  // True on arrival.
  bool Sail(Vec3 from, Vec3 to);

  SandCtrlView* m_ctrlView = nullptr;
  Node* m_shipModel = nullptr;
  Node* m_lookTarget = nullptr;
  std::vector<ShipSandOutlet> m_outletList;
  Vec3 m_startPos{0};
  Vec3 m_finalPos{0};
  ShipState m_state = ShipState::Idle;
  IntervalTimer m_checkTimer{kCheckTime};
  float m_curTime = 0;
  float m_speed = 1;
  int m_groupID = 0;
};

}  // namespace pebblor
