#pragma once

#include <vector>

#include "platform/motion/Tween.h"

namespace pebblor {

class AutoAreaInfo;
class ParticleSystem;
class RotateProxy;
class SandLayerProxy;

enum class RigState { Idle, ToSand, StartDig, Digging, StopDig, ToStation, Unloading };

// The auto area's rig. It drives over the pit, digs until its box is full, drives back and pours the box out.
class AutoAreaRig {
 public:
  AutoAreaRig(Node& rigModel, SandLayerProxy& sandLayer);
  AutoAreaRig(const AutoAreaRig&) = delete;

  // Takes the size of the box from the area's levels.
  void RefreshData(const AutoAreaInfo& info);
  // `level` is 1 or 2.
  void ShowModel(int level);
  // Sets off for the pit, and goes on by itself from then on.
  void FindSandDigPos();
  void Update();
  void Recycle();

  RigState State() const { return m_state; }
  // How much of the load has run out of the box so far.
  float PouredSand() const;

  // The whole load has run out.
  Signal<float> onUnloaded;

 private:
  void StartDig();
  void BeginDigging();
  void SetDigging(bool digging);
  void Dig();
  void StopDig();
  void LeaveCut();
  void TipBox();
  void Unload();

  void Move(Node& part, Vec3 to, void (AutoAreaRig::*next)());
  bool IsFull() const { return m_dugSteps >= m_boxSteps; }
  void SetSliderFill(float progress);
  ParticleSystem& Pouring() const;

  Node& m_rigModel;
  Node& m_rigTr;
  Node& m_rigBoxTr;
  Node& m_psDig;
  RotateProxy& m_rigRot;
  RotateProxy& m_rigModelRot;
  Image& m_imgFill;
  SandLayerProxy& m_sandLayer;
  const std::vector<Node*> m_psSandLvList;
  const std::vector<Node*> m_boxSandLvList;
  const Vec3 m_defaultPos;
  const Vec3 m_defaultRigPos;

  RigState m_state = RigState::Idle;
  Tween m_tweener;
  int m_look = 0;
  float m_curTime = 0;
  float m_capacity = 0;
  float m_addSand = 0;
  // Steps of digging that fill the box, and those that are in it.
  int m_boxSteps = 0;
  int m_dugSteps = 0;
};

}  // namespace pebblor
