#pragma once

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"

namespace pebblor {

class AutoAreaCtrlView;

// The scene of the current world's auto area.
class AutoAreaCtrl : public SingletonComponent<AutoAreaCtrl> {
 public:
  void Init();
  void StartBattle();
  // Swaps the model for the current world's.
  void Recycle();

  // Null before Init.
  AutoAreaCtrlView* CtrlView() const { return m_ctrlView; }

 private:
  void SpawnModel();
  void InitMsg();

  AutoAreaCtrlView* m_ctrlView = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
