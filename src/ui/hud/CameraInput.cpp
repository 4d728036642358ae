/*
 * Follows one press at a time: CtrlDown carries the place of the press, CtrlDrag the current
 * place, and CtrlUp the last place seen while held. After Interrupt, holding and releasing send
 * nothing, because m_following is set again only by a new press.
 */
#include "ui/hud/CameraInput.h"

#include "framework/bus/Send.h"
#include "platform/input/Input.h"

namespace pebblor {

void CameraInput::Update() {
  if (Input::PointerPressed()) {
    m_following = true;
    m_firstInput = Input::PointerPosition();
    Send::SendMsg(SendType::CtrlDown, m_firstInput);
  }
  if (!m_following) return;
  if (Input::PointerHeld()) {
    m_inputPos = Input::PointerPosition();
    if (m_inputPos != m_firstInput) Send::SendMsg(SendType::CtrlDrag, m_inputPos);
  }
  if (Input::PointerReleased()) Send::SendMsg(SendType::CtrlUp, m_inputPos);
}

}  // namespace pebblor
