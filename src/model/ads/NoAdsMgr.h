#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/Saved.h"
#include "framework/Singleton.h"
#include "platform/base/Date.h"

namespace pebblor {

// What limits or replaces adverts: the daily caps, the tickets, and a removal that lasts for a time.
class NoAdsMgr : public Singleton<NoAdsMgr> {
 public:
  // The factor on sales: above 1 while adverts are removed.
  static float GetProfit();

  void Init();
  // Does nothing before Init.
  void m_Update();

  // Each stands in for one rewarded advert.
  int ADTicketCount() const { return m_ADTicketCount; }
  void SetADTicketCount(int count);
  // Whether the time-limited removal has begun.
  bool CanUse() const;

  // Today's rewards at a placement. One without a cap is neither counted nor ever at its limit.
  int GetRewardPlusCount(std::string_view key) const;
  bool IsMaxRewardPlusCount(std::string_view key) const;
  void AddRewardPlusCount(std::string_view key, int count);
  // Starts the counts again when the UTC date has changed.
  void CheckDay();

 private:
  void CheckRemovalEnd();

  // The start and end of the time-limited removal.
  std::int64_t m_lastRemoveADTime = 0;
  std::int64_t m_removeADTime = 0;
  Saved<int> m_ADTicketCount;
  Saved<int> m_noADDayCount;
  // The day of the first launch; nothing before Init.
  std::optional<DateTime> m_firstTime;
  float m_curCheckTime = 0;
  float m_curCheckDayTime = 0;
};

}  // namespace pebblor
