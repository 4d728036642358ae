#pragma once

#include "platform/core/Node.h"

namespace pebblor {

// What a vehicle has just earned, shown over it for a second. Its node is hidden the rest of the time.
class GainLabel : public Component {
 public:
  void Init() { GetNode().SetActive(false); }
  // A `multiplier` above 1 is written small after the gold.
  void Show(double gold, float multiplier);

 private:
  Routine HideLater();

  RoutineHandle m_coDelay;
};

}  // namespace pebblor
