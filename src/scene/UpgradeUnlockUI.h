#pragma once

#include "framework/bus/Send.h"
#include "platform/core/Component.h"

namespace pebblor {

class Animator;
class BaseDataInfo;
class Text;

// A price button that floats over something in the scene, and buys one level of a record without opening a window. It
// stays away during the tutorial.
class UpgradeUnlockUI : public Component {
 public:
  void Init();
  // `position` is in the world.
  void Show(BaseDataInfo& info, Vec3 position);
  void Hide();

 private:
  void Bind();
  void CheckTutorial();
  void Refresh();
  void OnUnlockClick();
  void OnADClick();

  BaseDataInfo* m_info = nullptr;
  Node* m_canvas = nullptr;
  Node* m_panelTr = nullptr;
  Node* m_imgLock = nullptr;
  Node* m_btnAD = nullptr;
  Text* m_txtCash = nullptr;
  Animator* m_anim = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
