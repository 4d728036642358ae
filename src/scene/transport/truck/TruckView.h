#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// The steps of one trip, in order.
enum class TruckState { Idle, FindExcavator, ToExcavator, Loading, ToTransport, Transport, Unloading, Exit };

// A sand truck: it takes one excavator's load to the machine's crane, and comes back for the next.
class TruckView : public Component {
 public:
  TruckState State() const { return m_state; }
  // The crane calls it once, when it is done with the truck.
  void NextState();

  // The cargo, as the crane handles it. Progress is the load's share of the capacity.
  int CurSandCount() const { return m_curSandCount; }
  float GetProgress() const;
  void ShowBox(bool show);
  void ClearSand();

  void ClickSpeedUp();
  void PlaySpawnFx();

 private:
  TruckState m_state = TruckState::Idle;
  int m_curSandCount = 0;
};

}  // namespace pebblor
