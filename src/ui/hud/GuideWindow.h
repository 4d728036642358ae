#pragma once

#include <vector>

#include "framework/windows/BaseWindow.h"

namespace pebblor {

class Image;

// What stands in for the HUD during the tutorial: the hint pages, the finger on whatever is to be tapped in the scene,
// and the button that hurries a vehicle while it is held. The pages are found by name, and shown in the tutorial's
// order whatever their order in the template.
class GuideWindow : public BaseWindowWrapper<GuideWindow> {
 public:
  // Lets go of the speed button and shows the next page, which any tap closes.
  void NextHint();

 private:
  void InitCtrl() override;
  void OnPreOpen() override { ShowHint(m_curHintID); }
  void InitMsg() override;
  void OnUpdate() override;

  void ShowHint(int id);
  void CloseHint();
  void CheckTutorial();
  void AimClickGuide();
  void OnOpenWindowChange();

  void OnBtnDown();
  void OnBtnUp();
  void UpdateHold();

  void BindHints();

  // In the order of the tutorial.
  std::vector<Node*> m_hintList;
  Node* m_clickGuide = nullptr;
  Node* m_btnAddSpeed = nullptr;
  Node* m_speedFinger = nullptr;
  Node* m_addSpeedFillBg = nullptr;
  Image* m_imgAddSpeedFill = nullptr;

  // Index in m_hintList of the page reached; it only grows.
  int m_curHintID = 0;
  // The page that waits for a tap.
  Node* m_curHint = nullptr;
  bool m_speedUp = false;
  float m_curAccTime = 0;
};

}  // namespace pebblor
