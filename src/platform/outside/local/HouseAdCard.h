#pragma once

#include "platform/base/Signal.h"
#include "platform/core/Component.h"

namespace pebblor {

class Image;
class Text;

// The full-screen house advert of data/outside/HouseAdCard.lua. It covers the game until it has run its course or is
// closed. A rewarded card may be closed at once, at the price of the reward; any other after a short countdown.
class HouseAdCard : public Component {
 public:
  static constexpr float kRewardedSeconds = 5;
  static constexpr float kInterstitialSeconds = 8;
  static constexpr float kInterstitialCloseSeconds = 2;

  // Null when the template is missing.
  static HouseAdCard& Open(bool rewarded);

  // Both are raised at most once.
  Signal<> clicked;
  Signal<bool> closed;  // Whether it ran to its end.

 private:
  void Bind(bool rewarded);
  void OnUpdate() override;
  void ShowCountdown();
  void Close(bool finished);

  Node* m_countdown = nullptr;
  Image* m_ring = nullptr;
  Text* m_secondsLabel = nullptr;
  Node* m_closeButton = nullptr;
  bool m_rewarded = false;
  bool m_wasClicked = false;
  float m_elapsed = 0;
};

}  // namespace pebblor
