#pragma once

#include <memory>
#include <vector>

#include "scene/AreaView.h"
#include "scene/transport/mining/MiningFactoryBuildingView.h"

namespace pebblor {

class Material;
class MiningFactoryExcavatorView;
class MiningFactoryInfo;
class MiningFactoryStationView;
class MiningFactoryTruckView;
class PathProxy;
class UpgradeUnlockUI;

// The mining factory's model, which serves every world: the locked site, or the works with their gem lines, loaders
// and the queue of gem trucks.
class MiningFactoryCtrlView : public AreaView {
 public:
  void Init() override;
  void StartBattle() override;
  void Recycle() override;

  // Lays the area out for the present levels. `init` also takes the stations' gems from the model.
  void Refresh(bool init);
  void RefreshBuilding();
  // A lump of ore sets off on that station's belt.
  void ProductItem(int stationID) const;

  MiningFactoryInfo& CurInfo() const { return *m_curInfo; }
  // The one bought last, or null.
  MiningFactoryExcavatorView* GetLastExcavator() const;

  // A station with gems that no loader holds, drawn at random, or null.
  MiningFactoryStationView* FindForkliftTarget() const;
  // The first truck of the queue that can take a load, or null.
  MiningFactoryTruckView* FindWaitLoadTruck() const;

  const PathProxy& TransportRoad() const { return *m_transportRoad; }
  const PathProxy& LeaveRoad() const { return *m_leaveRoad; }
  void AddWaitLoadTruck(MiningFactoryTruckView& truck) { m_waitLoadTruckList.push_back(&truck); }
  void ReduceWaitLoadTruck(MiningFactoryTruckView& truck) { std::erase(m_waitLoadTruckList, &truck); }
  // How far along the transport road the truck's place in the queue is; 0 for the first, which drives to the end.
  float GetMaxWaitLoadDistance(const MiningFactoryTruckView& truck) const;

 private:
  void OnUpdate() override;
  void OnTap() override;

  void Bind();
  void PickBuildingModels(int modelID);
  void RefreshModel(int level);
  void RefreshTruck();
  void RefreshExcavator();
  void OnUnlockClick();

  MiningFactoryInfo* m_curInfo = nullptr;
  Node* m_areaTr = nullptr;
  Node* m_lockTr = nullptr;
  PathProxy* m_transportRoad = nullptr;
  PathProxy* m_leaveRoad = nullptr;
  UpgradeUnlockUI* m_excavatorUnlockUI = nullptr;
  Material* m_materConveyor = nullptr;
  std::vector<Node*> m_modelList;
  std::vector<Node*> m_excavatorPointList;
  std::vector<MiningFactoryStationView*> m_stationList;
  std::vector<std::unique_ptr<MiningFactoryBuildingView>> m_buildingList;

  std::vector<MiningFactoryTruckView*> m_truckList;
  std::vector<MiningFactoryTruckView*> m_waitLoadTruckList;
  std::vector<MiningFactoryExcavatorView*> m_excavatorList;
  float m_curConveyorValue = 0;
};

}  // namespace pebblor
