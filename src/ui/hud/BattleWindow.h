#pragma once

#include "framework/IntervalTimer.h"
#include "framework/windows/BaseWindow.h"
#include "ui/hud/CameraInput.h"
#include "ui/offers/DoubleRVTimeBar.h"
#include "ui/widgets/TutorialFinger.h"

namespace pebblor {

class ADUpPanel;
class FlyRewardProxy;
class MissionTipPanel;
class RectTransform;
class TopPanel;

// The HUD, open all through play: the wallet, the offers and the way to every other window. While it is the only open
// window, the pointer drags the camera.
class BattleWindow : public BaseWindowWrapper<BattleWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnUpdate() override;

  void InitTop();
  void InitBottom();
  void InitRightBtns();

  void RefreshIncome();
  void RefreshMissionTip();
  void CheckMissionGuide();
  void HideMissionGuide();
  void RefreshDoubleRV();

  void RefreshRightBtns();
  void RefreshFreeChest();
  void RefreshMgrTutorial();
  void OnFreeChestClick();
  void OnManagersClick();

  TopPanel* m_topPanel = nullptr;
  ADUpPanel* m_adUpPanel = nullptr;
  FlyRewardProxy* m_flyRewardProxy = nullptr;
  Node* m_incomeTr = nullptr;
  Text* m_txtIncome = nullptr;

  Node* m_imgMissionTip = nullptr;
  MissionTipPanel* m_missionTipPanel = nullptr;
  Node* m_missionGuideTr = nullptr;
  Node* m_doubleRVTimeTr = nullptr;
  DoubleRVTimeBar m_doubleRVBar;
  Node* m_marketingExpertTr = nullptr;

  RectTransform* m_rectRightBtnsTr = nullptr;
  Vec2 m_defaultRightBtnsPos{0};
  Node* m_btnFreeChest = nullptr;
  Node* m_btnManagers = nullptr;
  Node* m_mgrNewTip = nullptr;
  TutorialFinger m_mgrFinger;
  IntervalTimer m_freeChestTimer;

  CameraInput m_cameraInput;
};

}  // namespace pebblor
