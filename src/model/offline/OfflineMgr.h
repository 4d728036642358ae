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

  // Leaving notes the time; returning, or the first start of play after a launch, adds the earnings since then to what
  // is owed and offers it. A start of play in another world settles nothing, as nobody was away. It does nothing in the
  // tutorial, nor until play has started once, so that quitting the first loading screen loses no earnings.
  void OnPause(bool paused);
  // The beat of play: every 5 s it notes the time, so that after a kill only the time since then counts as away. True
  // on a beat, which comes in the tutorial too.
  bool Update();
  // Notes the time during play, outside the tutorial. Whatever saves what play has earned calls it in the same frame,
  // so that no second is both kept as play and paid as time away.
  void NotePlay();
  // Seconds since the game was left: 0 if it never was, and negative while the clock is behind the noted time.
  std::int64_t CountOffTime(bool ignoreMaxTime) const;
  // Hours that are paid for, without and with the bonus managers'.
  int MaxOffTime() const;
  int TotalMaxOffTime() const;
  // The share of the income that goes on meanwhile.
  static constexpr float GetOffTimeRewardMul() { return 0.5f; }

  static float Profit();

  // Earned while away and not collected yet. It is saved the moment it is counted and stays owed until it is paid, so
  // a kill with the window open offers it again at the next start.
  double OwedGold() const { return m_owedGold; }
  // All the time away that it stands for, beyond the paid hours too, and no longer than the saved times span.
  std::int64_t OwedSeconds() const { return m_owedSeconds; }
  // Pays what is owed, times `multiplier`, into the current world's wallet, once. Returns what was paid.
  double Collect(int multiplier);

  // Lengthens the hours that are paid for.
  bool OfflineManager() const { return m_offlineManager; }
  void SetOfflineManager(bool owned) { m_offlineManager = owned; }
  // Adds 1 to Profit.
  bool MarketingExpert() const { return m_marketingExpert; }
  void SetMarketingExpert(bool owned);

 private:
  void Resume();
  // The noted time moves on by the time played since it was last noted, or to now if the clock is further on. It moves
  // back only to a clock that is behind it by more than the longest absence that is paid, which is taken as right. So
  // time played under a clock set back is not paid again as time away, and a clock wrong once, either way, pays at
  // most one capped absence that never was and withholds at most one.
  void NoteTime();

  // Unix seconds; 0 is never.
  Saved<std::int64_t> m_offlineDate;
  // The engine's uncapped time up to which play has been added to the noted time.
  double m_playNotedUntil = 0;
  Saved<double> m_owedGold;
  Saved<std::int64_t> m_owedSeconds;
  Saved<bool> m_offlineManager;
  Saved<bool> m_marketingExpert;
  bool m_playStarted = false;
  // Left, or not yet back since the launch: the next start of play or return settles the time away.
  bool m_away = true;
  IntervalTimer m_stampTimer;
};

}  // namespace pebblor
