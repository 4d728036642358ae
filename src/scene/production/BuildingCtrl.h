#pragma once

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"
#include "platform/base/Signal.h"

namespace pebblor {

class BuildingPoint;
class BuildingView;

// The scene of the town, where orders are built. It follows the current world's order.
class BuildingCtrl : public SingletonComponent<BuildingCtrl> {
 public:
  // There is no town during the base tutorial; it appears when that ends.
  void SpawnBuidling();
  void InitMsg();

  // Null without a town.
  BuildingView* CurBuilding() const { return m_curBuilding; }
  // Where a forklift should unload for the order. Null without a town.
  BuildingPoint* GetCanUsePoint(Vec3 forkliftPos) const;

 private:
  void WorldChange();
  void TutorialChange();
  void AcceptOrder();
  void OrderValueChange();
  void OrderOutTime();
  void OrderComplete(int reward);
  void OrderCancel();
  void GoldChange();

  bool HasCurArea() const;
  // `arrived` is dropped if the world changes on the way.
  void LookAtSite(Action arrived);

  BuildingView* m_curBuilding = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
