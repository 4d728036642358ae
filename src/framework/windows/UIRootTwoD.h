#pragma once

#include "framework/SingletonComponent.h"
#include "framework/windows/WindowInfo.h"

namespace pebblor {

// The root of the interface, with one canvas for each layer of windows.
class UIRootTwoD : public SingletonComponent<UIRootTwoD> {
 public:
  Node& CanvasOf(WindowType type) const;
  // Puts the window on its layer's canvas, with the local placement that it has.
  void SortWindow(Node& window, WindowType type) const { window.SetParent(&CanvasOf(type), Keep::Local); }
};

}  // namespace pebblor
