#pragma once

#include "model/boosts/BoostTypes.h"

namespace pebblor {

// The recurring offer to speed up one kind of vehicle for an advert. It is worth most when taken early.
class ADUpInfo {
 public:
  explicit ADUpInfo(ADUpType type);

  void m_Update();

  ADUpType Type() const { return m_type; }
  ADUpState State() const { return m_state; }
  // The speed multiplier that is on offer or running.
  float CurMul() const { return m_curMul; }
  // How much of the present wait, offer or boost has passed, within 0..1.
  float GetTimeProgress() const;
  // Whole seconds left of a running boost.
  int GetUseTimeSpan() const;

  // Keeps the offer from running out until Use.
  void Pause() { m_isPause = true; }
  // Ends the offer: taken, or turned down.
  void Use(bool use);

 private:
  float PhaseLength() const;
  void EndPhase();
  void Withdraw();

  ADUpType m_type;
  ADUpState m_state = ADUpState::Ready;
  float m_curTime = 0;
  float m_showTime;
  float m_curMul;
  bool m_isPause = false;
};

}  // namespace pebblor
