#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/core/Component.h"
#include "platform/motion/Tween.h"
#include "scene/TapBoost.h"

namespace pebblor {

class Animator;
class BrickPileProxy;
class BuildingPoint;
class GainLabel;
class Image;
class NavAgent;
class ParticleSystem;
class ResearchChangeProxy;
class StationView;
class TrainCarriageView;

// `ToTrain` also leads to the building site, and `WaitTrain` is the drive home with a load that has no place yet.
enum class ForkliftState { Idle, Rot, ToStation, Loading, ToTrain, WaitTrain, Unloading, ToSpawn };

// A forklift: it takes bricks from a station to a carriage or, during an order, to the building site, and is paid
// there. It holds the station until it has loaded, and the carriage or site point until it has unloaded.
class ForkliftView : public Component {
 public:
  void Init();
  // Parks it there, facing -x.
  void SetSpawn(Vec3 pos);
  void Recycle();

  ForkliftState State() const { return m_state; }
  int CurCount() const { return m_curCount; }
  // The locked placeholder, which stands still and ignores taps.
  bool IsModel() const { return m_isModel; }
  void SetIsModel(bool isModel) { m_isModel = isModel; }

  // Read the speed, the capacity and the loading time, and the looks that research gives.
  void RefreshData();
  void RefreshResearchView();

  // Turn a load round, towards the building site and away from it. An unload at the site is finished.
  void AcceptOrder();
  void OrderCancel();

  void ClickSpeedUp() { m_tapBoost.Start(); }
  void PlaySpawnFx();

 private:
  void OnUpdate() override;
  void OnPress() override;

  void Bind();
  // True when `seconds` are up; the timer then starts again.
  bool Elapsed(float seconds);
  // The same, with the progress bar.
  bool Worked(float seconds);
  void DriveTo(Vec3 target, Vec3 standOff, ForkliftState state);
  // Turns to its target when it has.
  bool Arrived();

  bool ReserveStation();
  void LeaveParking();
  void ToStation();
  void ToSpawn(ForkliftState state);
  void Load();

  void FindTarget();
  std::optional<Vec3> ReserveSitePoint();
  std::optional<Vec3> ReserveCarriage();
  // A carriage is given that many bricks.
  void ReleaseTarget(int brickCount);
  void StartUnload();
  void Unload();

  void ShowBox(bool show);

  ForkliftState m_state = ForkliftState::Idle;
  bool m_isModel = false;
  float m_curTime = 0;
  float m_loadingTime = 0;
  int m_capacity = 0;
  int m_curCount = 0;
  TapBoost m_tapBoost{[this] { RefreshData(); }};

  Vec3 m_spawnPos{0};
  // What it faces on arrival.
  Vec3 m_targetPos{0};
  // Kept until the load is delivered, for its brick type.
  StationView* m_targetStation = nullptr;
  TrainCarriageView* m_carriageView = nullptr;
  BuildingPoint* m_buildingPoint = nullptr;
  BrickPileProxy* m_bricksPile = nullptr;
  Tween m_tweenerRot;

  NavAgent* m_agent = nullptr;
  Animator* m_anim = nullptr;
  Node* m_brickParent = nullptr;
  Node* m_carSlider = nullptr;
  Image* m_imgFill = nullptr;
  GainLabel* m_gainLabel = nullptr;
  ParticleSystem* m_psCash = nullptr;
  ParticleSystem* m_psSpawn = nullptr;
  Node* m_trails = nullptr;
  Node* m_trail2 = nullptr;
  ResearchChangeProxy* m_mrDriver = nullptr;
  ResearchChangeProxy* m_mrCar = nullptr;
};

}  // namespace pebblor
