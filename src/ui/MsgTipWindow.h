#pragma once

#include <string_view>

#include "framework/IntervalTimer.h"
#include "framework/windows/BaseWindow.h"

namespace pebblor {

class Animator;

// The toast: a short message that goes away by itself.
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
 public:
  // `format` is an English text with "{0}" placeholders. A toast that is showing changes its text and keeps its timing.
  template <class... Args>
  static void ShowTip(std::string_view format, const Args&... args) {
    Util::SetText(Instance().m_txtTitle, format, args...);
    Open();
  }

 private:
  static constexpr float kCloseTime = 1.5f;
  static constexpr float kLeaveTime = 0.5f;

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void OnUpdate() override;
  Routine CloseAfterLeaving();

  Text* m_txtTitle = nullptr;
  Animator* m_anim = nullptr;
  IntervalTimer m_shown{kCloseTime};
  bool m_dismissed = false;
  RoutineHandle m_coDelay;
};

}  // namespace pebblor
