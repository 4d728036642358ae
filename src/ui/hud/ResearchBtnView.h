#pragma once

#include "framework/IntervalTimer.h"
#include "framework/bus/Send.h"
#include "platform/core/Component.h"

namespace pebblor {

class Animator;
class ResearchInfo;
class Text;

// On the HUD's research button: the time that the current world's research has left, or the mark that it is done.
class ResearchBtnView : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { m_listeners.Clear(); }
  void OnUpdate() override;

  void Refresh();
  void RefreshTime();

  Node* m_imgResearchTip = nullptr;
  Node* m_researchTimeTr = nullptr;
  Text* m_txtResearchTime = nullptr;
  Animator* m_animResearch = nullptr;

  const ResearchInfo* m_curResearch = nullptr;
  IntervalTimer m_checkTimer;
  Listeners m_listeners;
};

}  // namespace pebblor
