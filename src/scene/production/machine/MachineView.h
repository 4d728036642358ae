#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace pebblor {

class Animator;
class MachineCtrlView;

// The model of one machine level. The strokes of its first press pace all the entrances.
class MachineView : public Component {
 public:
  void Init(MachineCtrlView& ctrlView);
  void Recycle() { ShowPsSand(false); }

  // Of the presses.
  void RefreshSpeed(float speed);
  // The sand running into the machine.
  void ShowPsSand(bool show);

 private:
  Node* m_psSand = nullptr;
  std::vector<Animator*> m_btnAnimList;
};

}  // namespace pebblor
