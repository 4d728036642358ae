#pragma once

#include <cstdint>

#include "framework/Saved.h"
#include "framework/Singleton.h"

namespace pebblor {

// Double income, bought with adverts. It runs on the wall clock, so also while the game is closed.
class DoubleRVMgr : public Singleton<DoubleRVMgr> {
 public:
  // Every kMaxCount adverts pay kRewardCount diamonds.
  static constexpr int kMaxCount = 5;
  static constexpr int kRewardCount = 20;
  // Seconds: what an advert adds, and how far ahead it can be stocked.
  static constexpr std::int64_t kPerAddTime = 300;
  static constexpr std::int64_t kMaxRvTime = 1800;

  void Init();
  void m_Update();

  bool InUse() const { return m_inUse; }
  // What a sale is multiplied by.
  float IncomeMul() const { return m_inUse ? 2 : 1; }
  // The time left as a share of kMaxRvTime.
  float GetTimeProgress() const;
  void AddTime();

  // Adverts watched towards the diamonds.
  int DoubleRvCount() const { return m_doubleRvCount; }
  // Counts an advert, and tells whether it earned the diamonds.
  bool GetReward();

 private:
  void CheckTime();

  // When it ends.
  Saved<std::int64_t> m_doubleRvTime;
  Saved<int> m_doubleRvCount;
  bool m_inUse = false;
};

}  // namespace pebblor
