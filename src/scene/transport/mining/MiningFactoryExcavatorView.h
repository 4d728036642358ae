#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/motion/Tween.h"

namespace pebblor {

class Animator;
class GainLabel;
class MiningFactoryCtrlView;
class MiningFactoryStationView;
class MiningFactoryTruckView;

enum class MiningFactoryExcavatorState { Idle, ToStation, Load, ToTruck, Unload, ToSpawn };

// A gem loader. It scoops gems from a station and tips them into a truck, which sells them.
class MiningFactoryExcavatorView : public Component {
 public:
  // Puts it on its parking spot.
  void Spawn(MiningFactoryCtrlView& ctrlView, Vec3 spawnPos);
  void Recycle();

  // A parked sample of the next one to buy, which never works.
  bool IsModel() const { return m_isModel; }
  void SetModel(bool isModel) { m_isModel = isModel; }
  void PlaySpawnFx() const;

 private:
  using State = MiningFactoryExcavatorState;

  void OnCreate() override;
  void OnUpdate() override;
  void AnimEventCallback(const std::string& name);
  void Enter(State state);

  void LookForWork();
  bool ReserveStation();
  void ToTargetStation();
  void FinishLoading();
  bool TryTruck();
  void ShowTipping();
  void FinishUnloading();
  void Sell();
  void ToSpawn();

  // Both keep its height.
  void Move(Vec3 target, Action arrived);
  void MoveAndFace(Vec3 target, float yaw, Action faced);
  void Turn(float yaw, Action turned = nullptr);

  MiningFactoryCtrlView* m_ctrlView = nullptr;
  Animator* m_anim = nullptr;
  GainLabel* m_gainLabel = nullptr;
  std::vector<Node*> m_itemList;
  Vec3 m_spawnPos{0};
  bool m_isModel = false;
  // The lengths of its two clips.
  float m_maxLoadingTime = 0;
  float m_maxUnloadingTime = 0;

  State m_state = State::Idle;
  float m_curTime = 0;
  // The state's clock when the gems began to fall; 0 before that.
  float m_unloadTime = 0;
  int m_curItemCount = 0;
  MiningFactoryStationView* m_targetStation = nullptr;
  MiningFactoryTruckView* m_targetTruck = nullptr;
  Tween m_turn;
};

}  // namespace pebblor
