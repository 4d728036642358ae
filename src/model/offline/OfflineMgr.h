#pragma once

#include <cstdint>

#include "framework/IntervalTimer.h"
#include "framework/Saved.h"
#include "framework/Singleton.h"

namespace pebblor {

// Measures the time that the player was away, and holds the multiplier of every sale.
class OfflineMgr : public Singleton<OfflineMgr> {
 public:
  void Init();

  // Leaving notes the time; returning, or the first start of play after a launch, offers the earnings since then. A
  // start of play in another world settles nothing, as nobody was away. It does nothing in the tutorial, nor until play
  // has started once, so that quitting the first loading screen loses no earnings.
  void OnPause(bool paused);
  // Notes the time now and then in play, so that after a kill only the time since then counts as away.
  void Update();
  // Seconds since the game was left: 0 if it never was, and negative after the clock was set back.
  std::int64_t CountOffTime(bool ignoreMaxTime) const;
  // Hours that are paid for, without and with the bonus managers'.
  int MaxOffTime() const;
  int TotalMaxOffTime() const;
  // The share of the income that goes on meanwhile.
  static constexpr float GetOffTimeRewardMul() { return 0.5f; }

  static float Profit();

  // Lengthens the hours that are paid for.
  bool OfflineManager() const { return m_offlineManager; }
  void SetOfflineManager(bool owned) { m_offlineManager = owned; }
  // Adds 1 to Profit.
  bool MarketingExpert() const { return m_marketingExpert; }
  void SetMarketingExpert(bool owned);

 private:
  void Resume();

  // Unix seconds; 0 is never.
  Saved<std::int64_t> m_offlineDate;
  Saved<bool> m_offlineManager;
  Saved<bool> m_marketingExpert;
  bool m_playStarted = false;
  // Left, or not yet back since the launch: the next start of play or return settles the time away.
  bool m_away = true;
  IntervalTimer m_stampTimer;
};

}  // namespace pebblor
