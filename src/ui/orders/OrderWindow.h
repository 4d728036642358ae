#pragma once

#include <vector>

#include "framework/IntervalTimer.h"
#include "framework/windows/BaseWindow.h"
#include "model/orders/OrderInfo.h"

namespace pebblor {

class BaseAreaBuilding;

// The current world's order, for one building of the town, with the actions that fit its state.
class OrderWindow : public BaseWindowWrapper<OrderWindow> {
 public:
  // A null building is logged, and opens nothing.
  void OpenWindow(const BaseAreaBuilding* building);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnUpdate() override;

  void RefreshOrder();
  void Refresh();
  void RefreshPanels();
  void RefreshPicture();
  void RefreshTime();

  void OnAcceptClick();
  void OnRewardClick();
  void OnAdClick();
  void OnOutTimeClick();

  Node* m_acceptTr = nullptr;
  Node* m_txtDesc = nullptr;
  Text* m_txtBrick = nullptr;
  // The time limit, and while the order runs what is left of it.
  Text* m_txtTime = nullptr;
  Text* m_txtReward = nullptr;
  Text* m_txtRefreshTime = nullptr;
  Text* m_txtBtnReward = nullptr;
  Image* m_imgFill = nullptr;
  Button* m_btnReward = nullptr;
  Button* m_btnAd = nullptr;
  Button* m_btnOutTime = nullptr;
  std::vector<Image*> m_imgBuildingList;

  OrderInfo* m_curOrderInfo = nullptr;
  // The one last drawn.
  OrderState m_state = OrderState::None;
  IntervalTimer m_refreshTimer;

  const BaseAreaBuilding* m_curAreaBuilding = nullptr;
  int m_modelBuildingID = 1;
  int m_buildingID = 1;
};

}  // namespace pebblor
