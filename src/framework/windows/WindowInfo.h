#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// A window's layer, from back to front.
enum class WindowType { Normal, Modal, Tips, System };

enum class OpenAnimType { None, Position, Scale, Alpha, ScaleAndAlpha, Custom };

// How a window opens and closes. It is on the root of the window's template:
//
//   WindowInfo = { windowType = "Normal", openAnimType = "None", closeAnimType = "None", animTime = 0.3,
//                  closeOnEmpty = false,       -- true: a tap beside its content closes it
//                  mask = false,               -- true: it has a dark backdrop
//                  defaultPos = { 0, 0, 0 },   -- where "Position" slides from and back to
//                  openPos = { 0, 0, 0 },
//                  group = 0 }                 -- windows of a group other than 0 close each other
class WindowInfo : public Component {
 public:
  WindowType windowType = WindowType::Normal;
  OpenAnimType openAnimType = OpenAnimType::None;
  OpenAnimType closeAnimType = OpenAnimType::None;
  float animTime = 0.3f;
  bool closeOnEmpty = false;
  bool mask = false;
  Vec3 defaultPos{0};
  Vec3 openPos{0};
  int group = 0;

 private:
  void Load(const Props& props) override;
};

}  // namespace pebblor
