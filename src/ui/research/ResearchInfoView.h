#pragma once

#include "framework/IntervalTimer.h"
#include "platform/core/Component.h"
#include "ui/research/ResearchTile.h"

namespace pebblor {

class Animator;

// One research in the tree, with its lock or its countdown. A tap opens its window.
class ResearchInfoView : public Component {
 public:
  // Stops the lock's animation.
  void SetData(ResearchInfo& info);
  void PlayLockAnim() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void RefreshTime();

  ResearchTile m_tile;
  Image* m_imgTip = nullptr;
  Image* m_imgLock = nullptr;
  Animator* m_animLock = nullptr;
  Node* m_timeTr = nullptr;
  Image* m_imgFill = nullptr;
  Text* m_txtTime = nullptr;
  ResearchInfo* m_info = nullptr;
  IntervalTimer m_checkTimer;
};

}  // namespace pebblor
