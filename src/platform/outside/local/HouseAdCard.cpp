/*
 * Puts a full-screen advert over the game and runs it until its time is up or a player closes it.
 * Open makes the node from its template and binds the parts that later calls use, OnUpdate moves
 * the clock and redraws the countdown, and Close takes the node away and reports how it ended. The
 * clock is unscaled, so a paused or slowed game doesn't hold the advert up.
 */
#include "platform/outside/local/HouseAdCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/outside/local/StandInHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

HouseAdCard& HouseAdCard::Open(bool rewarded) {
  Node& node = StandInHost::Open("HouseAdCard");
  auto& card = node.AddComponent<HouseAdCard>();
  try {
    card.Bind(rewarded);
  } catch (const ContentError&) {
    // A card that cannot be closed must not stay over the game.
    node.Destroy();
    throw;
  }
  return card;
}

void HouseAdCard::Bind(bool rewarded) {
  const Node& node = GetNode();
  m_rewarded = rewarded;
  m_countdown = &node.Get("Countdown");
  m_ring = &m_countdown->Get<Image>("Ring");
  m_secondsLabel = &m_countdown->Get<Text>("Seconds");
  m_closeButton = &node.Get("Btn_close");
  node.Get("RewardNote").SetActive(rewarded);
  node.Get<Button>("Btn_close").onClick.AddListener([this] { Close(false); });
  node.Get<Button>("Picture").onClick.AddListener([this] {
    // The exchange sets the flag and returns its old value, so the first press raises the signal
    // and later ones do nothing.
    if (!std::exchange(m_wasClicked, true)) clicked();
  });
  // Sets the countdown and the close button right from the start, before the first update.
  ShowCountdown();
}

void HouseAdCard::OnUpdate() {
  m_elapsed += Time::UnscaledDelta();
  ShowCountdown();
  // A rewarded card ends at 5 seconds, as its countdown reaches 0. Another offers its close button
  // from 2 seconds and ends by itself at 8.
  if (m_elapsed >= (m_rewarded ? kRewardedSeconds : kInterstitialSeconds)) Close(true);
}

void HouseAdCard::ShowCountdown() {
  const float length = m_rewarded ? kRewardedSeconds : kInterstitialCloseSeconds;
  const float left = length - m_elapsed;
  m_countdown->SetActive(left > 0);
  m_closeButton->SetActive(m_rewarded || left <= 0);
  // After the countdown the values turn negative, but its node is inactive by then.
  m_ring->SetFillAmount(left / length);
  // Rounded up, so 1.2 seconds left reads as 2 and the label doesn't show 0 while time remains.
  m_secondsLabel->SetText(std::to_string(ToInt(std::ceil(left))));
}

void HouseAdCard::Close(bool finished) {
  GetNode().Destroy();
  closed(finished);
}

}  // namespace pebblor
