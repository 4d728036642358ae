#pragma once

#include <limits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/motion/Tween.h"
#include "scene/TapBoost.h"
#include "scene/transport/SandLoad.h"

namespace pebblor {

class ExcavatorView;
class ParticleSystem;
class ResearchChangeProxy;
class RotateProxy;
class TruckCtrlView;
struct Junction;

// The steps of one trip, in order.
enum class TruckState { Idle, FindExcavator, ToExcavator, Loading, ToTransport, Transport, Unloading, Exit };

// A sand truck: it takes one excavator's load to the machine's crane, and comes back for the next.
class TruckView : public Component {
 public:
  // `isHightModel` marks the tutorial's close-up model, which is replaced once the tutorial is over.
  void Init(TruckCtrlView& ctrlView, bool isHightModel);
  // Puts it on the exit road, `offset` places before its end: a place is a tenth of the road, or more for a truck
  // that is longer than that.
  void Spawn(int offset);
  void Recycle();
  // Takes its speed from the model and the boosts.
  void RefreshData();
  void RefreshResearchView();

  TruckState State() const { return m_state; }
  // How far it has come on its present road or path.
  float CurDis() const { return m_curDis; }
  // Sends an idle truck to fetch that excavator's load.
  void SetTargetExcavator(ExcavatorView& excavator);
  // The crane calls it once, when it is done with the truck.
  void NextState();

  // The cargo, as the crane handles it. Progress is the load's share of the capacity.
  int CurSandCount() const { return m_curSandCount; }
  float GetProgress() const { return static_cast<float>(m_curSandCount) / m_maxSandCount; }
  void ShowBox(bool show);
  void ClearSand();

  void ClickSpeedUp() { m_tapBoost.Start(); }
  void PlaySpawnFx();

  // How far it keeps behind the one ahead.
  virtual float RayLength() const;
  // In degrees a second, the fastest that it comes round on its way to an excavator or back. A truck turns as its way
  // does.
  virtual float MaxTurnRate() const { return std::numeric_limits<float>::infinity(); }
  // The middle of its body, which keeps to the right of the line that it follows.
  Vec3 BodyPosition() const;

  // Its body on the ground, as its meshes measure it.
  struct Shape {
    // In its own space.
    Vec3 center{0};
    // Half its width and length.
    Vec2 half{0};
    // How far it reaches from its middle.
    float Reach() const { return glm::length(half); }
  };
  static Shape MeasureBody(Node& vehicle);
  const Shape& BodyShape() const { return m_body; }

 protected:
  using WayPoints = std::vector<Vec3>;
  // How far before and after a corner of its way it turns.
  static constexpr float kCornerSize = 0.2f;

  // What a sand ship does otherwise.
  virtual void BindParts();
  virtual bool HeldByTutorial() const;
  virtual WayPoints ApproachPoints() const;
  virtual WayPoints DeparturePoints() const;
  // Where it stands to be loaded.
  virtual Vec3 GetExcavatorPos() const;
  // From its place in the row of idle trucks to a point a little beyond the end of the exit road.
  WayPoints LeaveExitRoad() const;
  Vec3 TransportStart() const;
  const TruckCtrlView& CtrlView() const { return *m_ctrlView; }

  ExcavatorView* m_targetExcavator = nullptr;
  Node* m_truckBox = nullptr;
  Node* m_trails = nullptr;
  ResearchChangeProxy* m_mrCar = nullptr;
  SandLoad m_sand;

 private:
  void OnUpdate() override;
  void OnPress() override { m_tapBoost.Press(); }

  void Enter(TruckState state);
  void SetBezier(const WayPoints& points);
  void FollowBezier();
  // Giving way in the pit.
  TurnedRect Body() const;
  // Whether the ground just ahead of its body is taken by the other's.
  bool RunsInto(const TruckView& other) const;
  // On its way along a path of the pit.
  bool Drives() const;
  bool Outranks(const TruckView& other) const;
  bool GivesWay();
  bool Covers(const Junction& junction) const;
  // Whether the other is in the junction, or holds it, before this one. One that holds the turn off the end of the road
  // from the row, but was sent off after this one, waits for it there.
  bool BehindIn(const TruckView& other, const Junction& junction) const;
  bool InJunction() const;
  // On its way into it, just short of it.
  bool NearsJunction(const Junction& junction) const;
  // It waits short of a junction that another truck is in, or that one which goes first is about to enter.
  bool WaitsAtJunction();
  // Before it backs up to its excavator, and before it sets off from there, the lane about it is clear.
  bool RoomToBackUp(bool forStanding) const;
  // One parks from when it comes to the lane beside its excavator until it stands there to be loaded, so while it
  // waits for room to back up as well as while it backs up.
  bool NearTruckParkingAtExcavator() const;
  void ToExcavator();
  void BackUp(Vec3 via);
  void TurnTo(Vec3 direction);
  void UpdateLoading();
  void MoveInPath();
  // An idle truck closes up on the one parked ahead of it.
  void MoveUp();
  bool IsBlocked() const;
  bool NearLeavingTruck() const;
  // One that is sent off from the row short of the end of the road, where that bends, heads straight for the turn off
  // its end, which it holds from then until it has made it, so that it never stops on the way across the ways of
  // others. It waits in its place until no other is in the junction there or holds it before it.
  bool HoldsRoadTurn() const;
  bool WaitsInRow() const;
  bool BehindParkedTruck() const;
  void ReturnToIdle();

  void SetWheel(bool run);

  TruckCtrlView* m_ctrlView = nullptr;
  // A ship has none of these four.
  std::vector<RotateProxy*> m_wheelList;
  std::vector<ResearchChangeProxy*> m_mrWheelList;
  Node* m_trail2 = nullptr;
  ParticleSystem* m_psSpawn = nullptr;

  TruckState m_state = TruckState::Idle;
  float m_curDis = 0;
  float m_speed = 1;
  std::vector<Vec3> m_bezierPath;
  float m_bezierLength = 0;
  Shape m_body;
  int m_setOffOrder = 0;
  // From the row: whether it set off short of the end of the road, and how far along its way it turns off the end.
  bool m_setOffShortOfEnd = false;
  float m_roadTurnAt = 0;
  // Seconds that it has given way to trucks on the move.
  float m_givingWay = 0;
  bool m_waitsForWork = false;
  // It went on along its path in the last frame.
  bool m_moving = false;
  bool m_backingUp = false;
  bool m_waitsAtJunction = false;
  Tween m_tweenerMove;
  Tween m_tweenerRot;
  TapBoost m_tapBoost{[this] { RefreshData(); }};
  bool m_isHightModel = false;

  int m_curSandCount = 0;
  // Both are the excavator's that it serves.
  float m_maxSandCount = 10;
  float m_maxLoadingTime = 4;
  float m_curLoadingTime = 0;
};

}  // namespace pebblor
