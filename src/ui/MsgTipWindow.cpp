/*
 * Times the toast: OnPreOpen restarts the timer, OnUpdate waits for it or for a tap on btnClose,
 * and CloseAfterLeaving shuts the window when the closing animation has had its time. Left alone,
 * a toast lasts about 1.5 + 0.5 = 2 seconds.
 */
#include "ui/MsgTipWindow.h"

#include "platform/motion/Animator.h"
#include "platform/ui/Text.h"

namespace pebblor {

void MsgTipWindow::InitCtrl() {
  Bind(m_txtTitle, "imgBG/txtTitle");
  Bind(m_anim, "imgBG");
  OnSilentClick("btnClose", [this] { m_dismissed = true; });
}

void MsgTipWindow::OnPreOpen() {
  m_shown.Reset();
  m_dismissed = false;
}

void MsgTipWindow::OnOpen() {
  m_anim->Reset();
  // A close still pending from an earlier showing would otherwise shut this one.
  m_coDelay.Stop();
}

void MsgTipWindow::OnUpdate() {
  // While the toast is leaving, neither the timer nor a tap may start a second close.
  if (m_coDelay.IsRunning() || !(m_shown.Tick() || m_dismissed)) return;
  m_anim->SetTrigger("Close");
  m_coDelay = StartRoutine(CloseAfterLeaving());
}

Routine MsgTipWindow::CloseAfterLeaving() {
  co_await Seconds{kLeaveTime};
  CloseWindow();
}

}  // namespace pebblor
