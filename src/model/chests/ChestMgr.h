#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/Singleton.h"
#include "framework/bus/Send.h"
#include "model/chests/ChestInfo.h"

namespace pebblor {

// The chests that the player owns, the day's free chests and the free manager chest.
class ChestMgr : public Singleton<ChestMgr> {
 public:
  static constexpr int kMaxFreeCount = 5;

  void Init();

  // In table order.
  const tsl::ordered_map<ChestRarity, ChestInfo>& ChestInfoDic() const { return m_chestInfoDic; }
  // Null for a rarity without a row.
  ChestInfo* GetChestInfo(ChestRarity rarity);
  void AddChest(ChestRarity rarity);

  // Free chests left today.
  int FreeCount() const { return m_freeCount; }
  // Turns one of them into an owned chest. With `isMissionTip` the chest is a gift and none is used up.
  void GetFreeChest(bool isMissionTip);
  // Seconds until the free chests are refilled. A refill that is due happens now, and the answer is 0.
  std::int64_t GetRefreshTime();

  bool CanGetFreeMgrChest() const;
  void OpenFreeMgrChest();

  // A chest whose rewards are granted is kept until its window closes, so that a game stopped before then shows it
  // again when it starts.
  void KeepShownChest(const RefChest& chest, const std::vector<ChestRewardData>& rewards);
  void ForgetShownChest();
  // The day's sign-in goes first: while its window is open, the chest waits for it to close.
  void ShowUnfinishedChest();

 private:
  void CheckTime();
  void RefreshFreeChest();
  void SetFreeCount(int count);

  tsl::ordered_map<ChestRarity, ChestInfo> m_chestInfoDic;
  Saved<int> m_freeCount;
  Saved<std::int64_t> m_lastDate;
  Saved<std::int64_t> m_freeMgrChestLastDate;
  Saved<std::string> m_shownChest;
  Listeners m_waitForSignIn;
};

}  // namespace pebblor
