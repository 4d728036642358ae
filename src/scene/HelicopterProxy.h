#pragma once

#include <vector>

#include "platform/motion/Tween.h"
#include "scene/RayTriggerProxy.h"

namespace pebblor {

class Collider;
class RotateProxy;

// A rotor: blades that turn while it starts, and a blur that takes their place at full speed.
class PropellerView {
 public:
  PropellerView(Node& baseModel, Node& runModel);

  void Run(bool run);
  void RefreshModel(bool inPlay);

 private:
  Routine CoSpinUp();

  RotateProxy* m_blades;
  Node* m_runModel;
  RoutineHandle m_coDelay;
};

// The helicopter that brings the flying reward. Its node is the pad, with the collider; it can be tapped only between
// landing and taking off.
class HelicopterProxy : public RayTriggerProxy {
 public:
  void Init();
  // Stands it on the pad at once, if its reward is waiting.
  void Refresh();
  // Flies in from the child "SpawnPosTr", and sends ShowAircraftBtn on landing.
  void Show();
  void Hide();
  void Recycle();

 private:
  void Descend();
  void FlyAway();
  void SetLanded(bool landed);
  void RunPropellers(bool run);
  void Stop();

  Node* m_model = nullptr;
  Node* m_psIdle = nullptr;
  Collider* m_collider = nullptr;
  Vec3 m_spawnPos{0};
  std::vector<PropellerView> m_propellerViews;
  Tween m_tweenerMove;
  Tween m_tweenerTurn;
};

}  // namespace pebblor
