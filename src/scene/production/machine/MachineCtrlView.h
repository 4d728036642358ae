#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "scene/AreaView.h"
#include "scene/transport/SandLoad.h"

namespace pebblor {

class Animator;
class ForkliftView;
class MachineEntranceView;
class MachineInfo;
class MachineView;
class StationView;
class TruckView;
class UpgradeUnlockUI;
enum class ProductAnimType;

// The machine area's model. It only shows what happens: the crane moves each load into MachineInfo's store, and the
// bricks that reach the stations come from the production tick there, not from the presses.
class MachineCtrlView : public AreaView {
 public:
  void Init() override;
  void Recycle() override;

  MachineInfo& CurMachineInfo() const { return *m_curMachineInfo; }
  // The model of the present machine level, or null.
  MachineView* CurMachine() const { return m_curMachine; }

  // Lays the area out for the present levels and speeds. `init` also takes the piles' counts from the model.
  void RefreshMachine(bool init);

  // Sand in, bricks out.
  void UnloadTruck(TruckView& truck);
  void AutoAreaLotArrived();
  void AutoAreaAddSand(int batch);
  // One stroke of the presses.
  void ProductBaseBrick();
  void ProductItem(int stationID, int lineID);

  // A station with bricks that no forklift holds, drawn at random, or null.
  StationView* FindForkliftTarget() const;
  // The last one is the locked placeholder while another can be bought.
  const std::vector<ForkliftView*>& ForkliftList() const { return m_forkliftList; }
  // For the placeholder it is the one before it. Null out of range.
  ForkliftView* GetForklift(int index) const;
  std::vector<ForkliftView*> GetCanUseForklift() const;

 private:
  virtual std::string_view UnloadTrigger() const { return "Unload"; }

  void OnUpdate() override;

  void BindCrane();
  void BindLines();
  void BindYard();

  void RefreshModel(bool init);
  void RefreshForklift(bool init);
  void SpawnForklift();

  void AnimatorEvent(ProductAnimType type);
  void LiftBox();
  void StartPour();
  void StoreSand();
  void ReleaseTruck();

  void StartSpawnBrick();
  void StopSpawnBrick();
  void ShowPsSand(bool show);

  MachineInfo* m_curMachineInfo = nullptr;

  Animator* m_animCrane = nullptr;
  Node* m_craneDummy = nullptr;
  SandLoad m_sand;
  TruckView* m_targetTruck = nullptr;
  std::deque<TruckView*> m_waitTruckList;
  // How full the box was when it was lifted.
  float m_sandProgress = 0;
  // In the crane's own time. The most is 0 while it is not pouring.
  float m_curUnloadTime = 0;
  float m_maxUnloadTime = 0;

  std::vector<MachineView*> m_machineList;
  std::vector<MachineEntranceView*> m_entranceList;
  std::vector<StationView*> m_stationList;
  MachineView* m_curMachine = nullptr;
  UpgradeUnlockUI* m_machineUnlockUI = nullptr;
  int m_machineLv = 0;
  // Paces the presses. It runs ahead of the store while the crane pours.
  int m_sandCount = 0;
  bool m_inSpawnBrick = false;

  Node* m_forkliftPoint = nullptr;
  std::vector<Node*> m_forkliftLineList;
  std::vector<ForkliftView*> m_forkliftList;
  UpgradeUnlockUI* m_forkliftUnlockUI = nullptr;
  int m_forkliftLv = 0;
};

// In the harbour the crane reaches down to a ship.
class WaterMachineCtrlView final : public MachineCtrlView {
 private:
  std::string_view UnloadTrigger() const override { return "ShipUnload"; }
};

}  // namespace pebblor
