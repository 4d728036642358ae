#pragma once

#include <cstdint>

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// What was earned while the player was away, doubled for an advert. It is paid exactly once, at the latest when the
// window closes or the game quits.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
 public:
  // The seconds that are paid for, and all that passed. They add to what is not collected yet.
  static void OpenWindow(std::int64_t offTime, std::int64_t realOffTime);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override { Collect(1); }
  void OnQuit() override { Pay(1); }

  void Refresh();
  void Collect(int multiplier);
  void CollectDouble();
  void Pay(int multiplier);

  Text* m_txtCount = nullptr;
  Text* m_txtTime = nullptr;
  Text* m_txtMaxTime = nullptr;
  Node* m_activatedTr = nullptr;
  // Both are 0 once it is paid.
  double m_reward = 0;
  std::int64_t m_realTime = 0;
};

}  // namespace pebblor
