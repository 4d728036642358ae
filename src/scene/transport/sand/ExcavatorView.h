#pragma once

#include <deque>

#include "platform/core/Component.h"
#include "platform/motion/Tween.h"
#include "scene/TapBoost.h"
#include "scene/transport/SandLoad.h"

namespace pebblor {

class Animator;
class Image;
class ParticleSystem;
class SandCtrlView;
class SandPileView;

enum class ExcavatorState { Idle, Move, Rotate, Working, BackToStart };

// The hand-over to a truck: one is on its way, is backing up, is being loaded.
enum class ExcavatorUnLoadState { None, WaitTruck, WaitUnload, UnLoading };

// Digs one pile after another. With a full bucket it waits until a truck has taken the load.
class ExcavatorView : public Component {
 public:
  // Starts on a free pile, full or not.
  virtual void Init(SandCtrlView& ctrlView);
  virtual void Recycle();
  // Takes speed, capacity and unload time from the model and the boosts.
  void RefreshData();

  float CurSandCount() const { return m_curSandCount; }
  float MaxSandCount() const { return m_maxSandCount; }
  // The pile being dug, or else the one left last. Null when it never had one.
  SandPileView* GetCurPile() const { return m_targetPile ? m_targetPile : m_lastPile; }

  // The hand-over, which the truck drives.
  ExcavatorUnLoadState UnloadState() const { return m_unloadState; }
  // It has somewhere for a truck to come to, and none is coming yet.
  bool AwaitsTruck() const;
  bool CanUnload() const { return m_state != ExcavatorState::Move && m_state != ExcavatorState::Rotate; }
  // Going back to `None` empties the bucket.
  void ChangeUnloadState(ExcavatorUnLoadState state);
  // Starts pouring, and yields the whole units of the load.
  int Unload();
  void SetUnloadProgress(float progress);
  // Seconds that pouring takes.
  float MaxUnloadTime() const { return m_maxUnloadTime; }

  void ClickSpeedUp() { m_tapBoost.Start(); }
  void PlaySpawnFx();

 protected:
  // Seconds of digging for one pile or lane.
  static constexpr float kWorkTime = 60;

  virtual bool HasWorkplace() const { return GetCurPile() != nullptr; }
  virtual void PlayPsUnload(bool play);

  // Steps that a dredger shares.
  void UpdateTapBoost() { m_tapBoost.Update(); }
  bool IsFull() const { return m_curSandCount >= m_maxSandCount; }
  bool IsUnderTruck() const;
  // True every few seconds.
  bool WaitIdle();
  // Runs the work clock, and banks the sand of a pile or lane that yields `units`.
  void CountLoad(int units);
  // True once, when the work clock has run out.
  bool FinishWork();
  void GlideTo(Vec3 target);
  void BeginMove(Vec3 target);
  // True on arrival.
  bool MoveOn();
  void SetFlags(bool work, bool move);
  void ShowLoad() { SetSand(m_curSandCount / m_maxSandCount); }

  // Every change of state, a dredger's too, goes through here.
  void ChangeState(ExcavatorState state);
  // What entering a state does. A dredger has its own way into each.
  virtual void EnterState(ExcavatorState state);

  SandCtrlView* m_ctrlView = nullptr;
  Animator* m_anim = nullptr;
  Image* m_imgFill = nullptr;
  Node* m_trails = nullptr;
  ParticleSystem* m_psUnLoadSand = nullptr;
  SandLoad m_sand;

  ExcavatorState m_state = ExcavatorState::Idle;
  // Of the present pile or lane, from 0 to 1.
  float m_progress = 0;
  // Units of it that are counted already.
  int m_curGetPileSand = 0;
  bool m_stopWork = false;

 private:
  void OnUpdate() override;
  void OnPress() override { m_tapBoost.Press(); }

  void BindParts();
  void AnimEvent(int value);
  void SetSand(float share);

  void EnterMove();
  void EnterRotate();
  void EnterWorking();
  void Dig();

  void NextSandPile();
  void SetPilePath();
  void SetMovePath();

  // A dredger has neither.
  Animator* m_moveAnim = nullptr;
  ParticleSystem* m_psSpawn = nullptr;

  SandPileView* m_lastPile = nullptr;
  SandPileView* m_targetPile = nullptr;
  std::deque<Vec3> m_pathList;
  // The ends of the present move, or of the glide along the pile.
  Vec3 m_startPos{0};
  Vec3 m_endPos{0};
  Vec3 m_velocity{0};
  Tween m_tweenerRot;
  // The one clock of the present state.
  float m_curTime = 0;
  float m_moveTime = 0;
  // The arm is in the digging part of its clip.
  bool m_animWorking = false;

  ExcavatorUnLoadState m_unloadState = ExcavatorUnLoadState::None;
  // The load without the unit being dug; while pouring, the fraction that stays behind.
  float m_lastSandCount = 0;
  float m_curSandCount = 0;
  float m_maxSandCount = 5;
  float m_maxUnloadTime = 3;
  // Load gained for each unit dug.
  float m_rigSpeed = 1;
  float m_accMul = 1;
  TapBoost m_tapBoost{[this] { RefreshData(); }};
};

}  // namespace pebblor
