#pragma once

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"

namespace pebblor {

class ExcavatorView;
class SandCtrlView;

// The scene of the current world's sand area: a pit with excavators, or open water with dredgers.
class SandCtrl : public SingletonComponent<SandCtrl> {
 public:
  void Init();
  void StartBattle();
  // Swaps the model for the current world's.
  void Recycle();

  // Without a view, as before Init, all below do nothing or yield null.
  SandCtrlView* CtrlView() const { return m_ctrlView; }
  void SetShipWork();
  // The excavator that a waiting truck is to serve.
  ExcavatorView* CanUseExcavator();

  ExcavatorView* GetFirstExcavator() const;
  ExcavatorView* GetLastExcavator() const;
  // The middle of the area.
  Node* GetSand() const;
  // What the camera follows of the refill ship. A water world has none.
  Node* GetShipLookTarget() const;

 private:
  void SpawnModel();
  void InitMsg();

  SandCtrlView* m_ctrlView = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
