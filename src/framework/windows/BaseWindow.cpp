/*
 * Takes a window through opening and closing. DoOpen and DoClose set m_hasOpen first, run the
 * window's own steps, then let Animate end in OnOpen or OnClose. Since those steps may open or
 * close the window again, m_hasOpen is checked anew after them; the buttons check it too.
 */
#include "framework/windows/BaseWindow.h"

#include "framework/LocalAssetMgr.h"
#include "framework/SoundMgr.h"
#include "framework/windows/WindowInfo.h"
#include "platform/base/Log.h"
#include "platform/content/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace pebblor {

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(m_className); }

void BaseWindow::OnClose() {
  ReleaseMask();
  GetNode().SetActive(false);
}

Button& BaseWindow::OnClick(std::string_view path, Action action) {
  // The sound is part of the guarded action, so a tap on a closing window is silent as well.
  return OnSilentClick(path, [action = std::move(action)] {
    SoundMgr::PlayClick();
    action();
  });
}

Button& BaseWindow::OnSilentClick(std::string_view path, Action action) {
  Button& button = GetNode().Get<Button>(path);
  button.onClick.AddListener([this, action = std::move(action)] {
    if (m_hasOpen) action();
  });
  return button;
}

void BaseWindow::OnCreate() {
  // Set beforehand and cleared last, so an exception on the way leaves the window marked as
  // broken.
  m_broken = true;
  m_windowInfo = &GetNode().AddMissingComponent<WindowInfo>();
  m_canvasGroup = &GetNode().AddMissingComponent<CanvasGroup>();
  if (Info().closeOnEmpty) AddEmptyClose();
  InitCtrl();
  m_broken = false;
}

void BaseWindow::AddEmptyClose() {
  Node& area = LocalAssetMgr::Load_UITemplate("WindowClose").Make(&GetNode());
  // The name must be set before OnSilentClick, which finds the button by it.
  area.SetName("EmptyClose");
  area.SetLayer(GetNode().Layer());
  area.SetSiblingIndex(0);
  OnSilentClick(area.Name(), [this] { CloseWindow(); });
}

void BaseWindow::DoOpen() {
  Node& node = GetNode();
  m_hasOpen = true;
  // The last closing may have left the window moved, shrunk to 0 or transparent, so each opening
  // starts by undoing that.
  node.SetLocalPosition(Info().openPos);
  node.SetLocalScale(1);
  m_canvasGroup->SetAlpha(1);

  // Any of the window's own steps may close it again.
  OnPreOpen();
  if (!m_hasOpen) return;
  InitMsg();
  node.SetActive(true);
  Animate(Info().openAnimType, true);
  // Without an animation OnOpen has already run by now and may have closed the window, which must
  // then get no backdrop.
  if (!m_hasOpen || !Info().mask) return;

  // A window that was still closing has kept its backdrop.
  ReleaseMask();
  m_mask = &WindowMgr::Instance().GetMaskView(node);
}

void BaseWindow::DoClose() {
  m_hasOpen = false;
  m_listeners.Clear();
  ClearMsg();
  OnPreClose();
  // OnPreClose may have opened the window again; a closing animation would then hide an open
  // window.
  if (!m_hasOpen) Animate(Info().closeAnimType, false);
}

void BaseWindow::Animate(OpenAnimType type, bool opening) {
  using enum OpenAnimType;
  // An opening can interrupt a closing, and the reverse. Both tweens are stopped so that the old
  // one neither moves the window nor calls its finish.
  m_tweener.Kill();
  m_fade.Kill();
  const auto finish = [this, opening] { opening ? OnOpen() : OnClose(); };
  if (type == None || type == Custom) {
    finish();
    if (type == Custom) Log::Error("未实现");
    return;
  }

  Node& node = GetNode();
  const WindowInfo& info = Info();
  const float shown = opening ? 1 : 0;
  if (type == Alpha || type == ScaleAndAlpha) {
    if (opening) m_canvasGroup->SetAlpha(0);
    // Both handles hold the fade. For ScaleAndAlpha the scale then takes over m_tweener, and
    // m_fade stays as the means to stop the fade.
    m_tweener = m_fade = Tween::Fade(*m_canvasGroup, shown, info.animTime).SetUnscaled();
  }
  if (type == Scale || type == ScaleAndAlpha) {
    if (opening) node.SetLocalScale(0);
    m_tweener = Tween::Scale(node, shown, info.animTime);
  }
  if (type == Position) {
    node.SetLocalPosition(opening ? info.defaultPos : info.openPos);
    m_tweener = Tween::LocalMove(node, opening ? info.openPos : info.defaultPos, info.animTime);
  }
  // Only m_tweener gets the finish, so it runs once even where two tweens play.
  m_tweener.SetUnscaled().OnComplete(finish);
}

void BaseWindow::ReleaseMask() {
  // The pointer is cleared first, so a second call does nothing.
  if (Node* mask = std::exchange(m_mask, nullptr)) mask->SetActive(false);
}

}  // namespace pebblor
