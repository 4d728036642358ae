#pragma once

#include "platform/motion/Tween.h"

namespace pebblor {

class Collider;
class Text;

// A pickup is `Idle` while its window is open.
enum class RandomRewardState { Idle, CoolDown, Show };

// The diamond that turns up somewhere in the scene every so often, and stays for a while.
class RandomRewardView {
 public:
  explicit RandomRewardView(Node& go);

  Node& Go() const { return m_go; }
  RandomRewardState State() const { return m_state; }
  // Whole diamonds.
  double Reward() const { return m_reward; }

  void Update();
  // Its clock stands still until Hide.
  void OpenWindow();
  // The time that it has been on show counts towards the cool-down.
  void Hide();

 private:
  void SetReward();

  Node& m_go;
  Collider& m_boxCollider;
  Text& m_txtReward;
  RandomRewardState m_state = RandomRewardState::CoolDown;
  float m_curTime = 0;
  double m_reward = 0;
  Tween m_tweener;
};

}  // namespace pebblor
