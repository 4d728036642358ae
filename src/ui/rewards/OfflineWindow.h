#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// What was earned while the player was away, doubled for an advert. OfflineMgr holds it until it is paid, exactly
// once, at the latest when the window closes or the game quits.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
 public:
  // Shows what is owed, if anything.
  static void OpenWindow();

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override { Collect(1); }
  void OnQuit() override;

  void Refresh();
  void Collect(int multiplier);
  void CollectDouble();

  Text* m_txtCount = nullptr;
  Text* m_txtTime = nullptr;
  Text* m_txtMaxTime = nullptr;
  Node* m_activatedTr = nullptr;
};

}  // namespace pebblor
