#pragma once

#include "scene/CameraCtrl.h"

namespace pebblor {

// Hands taps on its node's collider to CameraCtrl::ClickObj, which goes by the node's tag.
class RayTriggerProxy : public Component {
 private:
  void OnTap() override { CameraCtrl::Instance().ClickObj(GetNode()); }
};

}  // namespace pebblor
