#pragma once

#include "framework/Saved.h"
#include "model/missions/RefMission.h"

namespace pebblor {

// A fixed mission in one world. It is handed out once: its state never goes back.
class MissionData {
 public:
  MissionData(int worldID, const RefMission& refMission);

  const RefMission& Ref() const { return *m_refMission; }
  MissionState State() const { return m_state; }
  void SetState(MissionState state) { m_state = state; }

 private:
  const RefMission* m_refMission;
  Saved<MissionState> m_state;
};

}  // namespace pebblor
