#pragma once

#include <string>
#include <string_view>

#include "framework/Util.h"
#include "framework/bus/Send.h"
#include "framework/windows/WindowMgr.h"
#include "platform/base/Signal.h"
#include "platform/core/Node.h"
#include "platform/motion/Tween.h"

namespace pebblor {

class CanvasGroup;
class WindowInfo;
enum class OpenAnimType;

// The steps that every window goes through. A window is made once, and is hidden while it is closed.
class BaseWindow : public Component {
 public:
  // True from the start of the opening to the start of the closing.
  bool HasOpen() const { return m_hasOpen; }
  const WindowInfo& Info() const { return *m_windowInfo; }

  virtual void CloseWindow();

 protected:
  // Once, when the window is made: finds its controls and binds its buttons.
  virtual void InitCtrl() {}

  // Opening runs these in order; OnOpen comes after the animation, and not at all if the window closes first.
  virtual void OnPreOpen() {}
  virtual void InitMsg() {}
  virtual void OnOpen() {}

  // Closing clears `m_listeners` and runs these in order; OnClose comes after the animation, and not at all if the
  // window opens again first. An override of OnClose calls this one, which hides the window.
  virtual void ClearMsg() {}
  virtual void OnPreClose() {}
  virtual void OnClose();

  // Points `control` at the node or component at `path`, which the template must have.
  template <class T>
  void Bind(T*& control, std::string_view path) const {
    Util::Bind(GetNode(), control, path);
  }

  // The button at `path` plays the click, then does that. It is dead while the window is closing, so a second tap never
  // pays or charges twice.
  Button& OnClick(std::string_view path, Action action);
  template <class Window>
  Button& OnClick(std::string_view path, void (Window::*method)()) {
    return OnClick(path, std::bind_front(method, static_cast<Window*>(this)));
  }
  Button& CloseOnClick(std::string_view path) { return OnClick(path, &BaseWindow::CloseWindow); }
  template <class Window>
  Button& OpenOnClick(std::string_view path) {
    return OnClick(path, [] { WindowMgr::Instance().OpenWindow<Window>(); });
  }
  // The same without the sound.
  Button& OnSilentClick(std::string_view path, Action action);

  Listeners m_listeners;

 private:
  friend class WindowMgr;

  void OnCreate() final;
  void AddEmptyClose();

  void DoOpen();
  void DoClose();
  void Animate(OpenAnimType type, bool opening);
  void ReleaseMask();

  std::string m_className;
  WindowInfo* m_windowInfo = nullptr;
  CanvasGroup* m_canvasGroup = nullptr;
  Node* m_mask = nullptr;
  Tween m_tweener;
  Tween m_fade;
  bool m_hasOpen = false;
  // InitCtrl did not find all that it needs.
  bool m_broken = false;
};

// The base of the window class T, whose template is data/ui/Win_T.lua.
template <class T>
class BaseWindowWrapper : public BaseWindow {
 public:
  // Makes the window, hidden, on the first call. Throws ContentError when its template is missing or wrong.
  static T& Instance() {
    T* window = dynamic_cast<T*>(&WindowMgr::Instance().GetWindow(ClassName<T>()));
    if (!window) throw ContentError("There is no window " + std::string(ClassName<T>()));
    return *window;
  }

  static void Open() { WindowMgr::Instance().OpenWindow<T>(); }
};

}  // namespace pebblor
