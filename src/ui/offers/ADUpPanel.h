#pragma once

#include <vector>

#include "framework/IntervalTimer.h"
#include "framework/bus/Send.h"
#include "platform/core/Component.h"
#include "platform/motion/Tween.h"
#include "ui/offers/ADUpView.h"

namespace pebblor {

class RectTransform;

// The HUD's strip of advert offers and running boosts, with the helicopter's button and the countdown to the next
// interstitial. Its host window runs its steps with its own. data/lib/ui/hud_panels.lua has its template.
class ADUpPanel : public Component {
 public:
  void InitCtrl();
  void OnPreOpen();
  void InitMsg();
  void ClearMsg() { m_listeners.Clear(); }

 private:
  void OnUpdate() override;

  void ADUpStateChange(ADUpType type);
  void RefreshStars();
  void RefreshTotalSpeedUp();
  void ShowInterADTime(float progress);
  void Slide(bool show);

  std::vector<ADUpView> m_views;
  Node* m_btnAircraft = nullptr;
  Node* m_trBtnStar = nullptr;

  Node* m_totalUpTr = nullptr;
  Text* m_txtTotalUpTime = nullptr;
  IntervalTimer m_totalUpTimer;

  RectTransform* m_interADTr = nullptr;
  Image* m_imgInterADFill = nullptr;

  bool m_isShow = true;
  Tween m_tweener;
  Tween m_tweenerInter;
  Listeners m_listeners;
};

}  // namespace pebblor
