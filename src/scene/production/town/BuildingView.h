#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "framework/IntervalTimer.h"
#include "platform/core/Component.h"
#include "scene/production/town/BuildingArea.h"
#include "scene/production/town/BuildingPoint.h"
#include "scene/production/town/OrderProgressPanel.h"

namespace pebblor {

class ParticleSystem;

// The town: its sites, the panels over the one being built on, and the points where forklifts unload.
class BuildingView : public Component {
 public:
  // Shows the current world's town.
  void Init();
  // Gives it back to the pool, and drops whatever was still to be shown.
  void Recycle();

  // The first site that is not complete, or null.
  BuildingArea* CurArea() const { return m_curArea; }

  // The nearest free point, or a random one when all are in use.
  BuildingPoint* GetPoint(Vec3 forkliftPos);
  // Where the next brick lands.
  Vec3 GetBrickPoint();
  // A brick is on its way, and lands after `delayTime` seconds.
  void AddBrick(float delayTime);

  // The panels. With `accept` the order's pops up.
  void RefreshUI(bool accept);
  void RefreshUnlock();
  // Shows the bricks that the order has counted.
  void RefreshPiece();
  // The same, after the current site's models and signs.
  void RefreshBuildingModel();

  // An order ends in two steps, with the camera's journey between them. The panels ignore taps until it is all over.
  // The building is saved at the first step, together with the reward, so that leaving on the way loses nothing.
  void BeginComplete();
  void Complete(int reward);
  void BeginOutTime() { m_canClick = false; }
  void OutTimeBuilding();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  // It is made when the component is, before anything else runs.
  OrderProgressPanel& Panel() { return *m_bldUI; }  // NOLINT(bugprone-unchecked-optional-access): made by OnCreate

  void CheckCurArea();
  BaseAreaBuilding* OrderBuilding() const;
  void ShowBrickCount(float delayTime);
  Routine ClearRubble();
  void PlayUpgradeEffect();
  void ReadDeveloperKeys();

  void OnUnlockClick();
  void OnOrderClick();

  OrderInfo* m_orderInfo = nullptr;
  std::deque<BuildingArea> m_areaList;
  BuildingArea* m_curArea = nullptr;
  // Bricks shown on the building, those in the air included.
  int m_curBrickCount = 0;

  std::vector<BuildingPoint> m_pointList;
  // In place of the others once the house is high enough to hide them.
  std::vector<BuildingPoint> m_offsetPointList;
  // Of the next brick's landing point.
  float m_curHeight = 0;

  Node* m_uiTr = nullptr;
  std::optional<OrderProgressPanel> m_bldUI;
  IntervalTimer m_refreshTimer;
  Node* m_unlockUI = nullptr;
  Text* m_txtUnlockCost = nullptr;
  Node* m_imgLock = nullptr;
  bool m_canClick = true;

  ParticleSystem* m_psSmoke = nullptr;
  ParticleSystem* m_psUpgrade = nullptr;
  // From the site's centre.
  Vec3 m_psUpgradePos{0};
};

}  // namespace pebblor
