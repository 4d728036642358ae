#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/IntervalTimer.h"
#include "scene/AreaView.h"

namespace pebblor {

class HelicopterProxy;
class OfficeInfo;
class PathProxy;
class TruckView;

// From the pit to the crane, and back.
enum class TruckPathType { Transport, Exit };

// Ground where paths meet, which trucks take turns to drive through: round patches about meeting points that lie close
// together.
struct Junction {
  std::vector<Vec2> centers;
  float radius = 0;
  // How far short of it one on its way looks out for it.
  float lookAhead = 0;

  bool Contains(Vec2 point) const;
  bool Touches(const TurnedRect& body) const;
};

// The truck area's model: it sends idle trucks to excavators, and keeps trucks apart on the roads.
class TruckCtrlView : public AreaView {
 public:
  // From an excavator's way to the truck lane beside it.
  static constexpr Vec3 kLaneOffset{-1, 0, 0};
  // Both roads meet the pit along z, with this much of a straight.
  static constexpr Vec3 kRoadLeadIn{0, 0, 0.25f};

  void Init() override;
  void StartBattle() override { RefreshTruck(); }
  void Recycle() override;

  const OfficeInfo& CurOfficeInfo() const { return *m_curOfficeInfo; }
  const PathProxy& GetSpline(TruckPathType type) const;
  HelicopterProxy& Helicopter() const { return *m_helicopter; }
  // In the order that they were put to work.
  std::span<TruckView* const> Trucks() const { return m_viewList; }

  // Adds those that were bought, and has each take its speed anew.
  void RefreshTruck();
  void RefreshResearchView();
  // Puts a new truck in place of one that has gone back to the pool.
  void RecycleTruck(TruckView& truck);

  // Counts the trucks that set off in the pit.
  int NextSetOffOrder() { return ++m_setOffCount; }

  // An idle truck gets an excavator at once if one is free, and otherwise at one of the regular checks.
  void AddWait(TruckView& truck);

  // The queue for the crane, which a truck is in from the start of the transport road until it is empty.
  void AddWaitLoadTruck(TruckView& truck) { m_waitLoadTruckList.push_back(&truck); }
  void ReduceWaitLoadTruck(TruckView& truck) { std::erase(m_waitLoadTruckList, &truck); }
  // How far along the transport road its place in the queue is. 0 is no limit.
  float GetMaxWaitLoadDistance(const TruckView& truck) const;
  // The free road ahead of it. 0 is nothing ahead.
  float CheckPathDis(const TruckView& truck) const;
  // The truck that it keeps behind, if any: the one before it in the queue, or else the one that TruckAhead gives.
  const TruckView* InFront(const TruckView& truck) const;
  // The nearest truck ahead of it on the same road, which for a truck on its way back includes those parked at the
  // end of that road. Null when there is none.
  const TruckView* TruckAhead(const TruckView& truck) const;

  // The pit's junctions, found once for each world.
  const std::vector<Junction>& Junctions() const;
  // The one at the turn off the end of the exit road. Null where no meeting point lies there.
  const Junction* ExitTurn() const;

 protected:
  // The turn off the end of the exit road, and the turn into the transport road.
  std::vector<Vec3> RoadTurns() const;

 private:
  static constexpr float kCheckTime = 3;

  virtual TruckView& SpawnTruck();
  // Where the paths of the pit meet.
  virtual std::vector<Vec3> MeetingPoints() const;
  // The size of its vehicles against a truck's, to which junctions are sized.
  virtual float VehicleScale() const { return 1; }

  void OnUpdate() override;
  void BindParts();
  void CheckCanUseExcavator();
  // -1 when it is not in the queue.
  int QueueIndex(const TruckView& truck) const;

  const OfficeInfo* m_curOfficeInfo = nullptr;
  PathProxy* m_transportPath = nullptr;
  PathProxy* m_exitPath = nullptr;
  HelicopterProxy* m_helicopter = nullptr;
  std::vector<TruckView*> m_viewList;
  std::vector<TruckView*> m_waitList;
  std::vector<TruckView*> m_waitLoadTruckList;
  IntervalTimer m_checkTimer{kCheckTime};
  int m_setOffCount = 0;
  mutable std::optional<std::vector<Junction>> m_junctions;
  mutable const Junction* m_exitTurn = nullptr;
};

}  // namespace pebblor
