/*
 * Refills the day's free chests, times the free manager chest and holds a ChestInfo for each
 * rarity in the table. It also saves the rewards of an opened chest as text, which
 * ShowUnfinishedChest reads back to open the window again without granting anything. Init comes
 * first, since it loads the saved values and builds the map that GetChestInfo searches.
 */
#include "model/chests/ChestMgr.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

#include "framework/TimeMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/base/Format.h"
#include "platform/core/Clock.h"

namespace pebblor {
namespace {

constexpr std::chrono::days kDay{1};
// Seconds from one free manager chest to the next.
constexpr std::int64_t kFreeMgrChestTime = 300;

// "chest;line;line...", each line "type,card,count,lastLv,lastPiece".
std::string ShownChestText(const RefChest& chest, const std::vector<ChestRewardData>& rewards) {
  // The text "3;0,12,40,2,5" is chest 3 with one line: type 0, which is Manager, card 12, 40
  // pieces, and level 2 with 5 pieces held before.
  std::string text = FormatNumber(chest.index);
  for (const ChestRewardData& reward : rewards) {
    text += Format(";{0},{1},{2},{3},{4}", static_cast<int>(reward.rewardType), reward.rewardID,
                   FormatNumber(reward.rewardCount), reward.lastLv, reward.lastPiece);
  }
  return text;
}

// Nothing for a text that does not read as a whole chest.
std::optional<std::vector<ChestRewardData>> ReadShownRewards(const std::vector<std::string_view>& lines) {
  std::vector<ChestRewardData> rewards;
  for (const std::string_view line : lines) {
    const std::vector<std::string_view> parts = Split(line, ',');
    // One bad line rejects the whole text, so a chest is not shown with some of its rewards
    // missing.
    if (parts.size() != 5) return std::nullopt;
    const std::optional<int> type = ParseInt(parts[0]);
    const std::optional<int> id = ParseInt(parts[1]);
    const std::optional<double> count = ParseDouble(parts[2]);
    const std::optional<int> lastLv = ParseInt(parts[3]);
    const std::optional<int> lastPiece = ParseInt(parts[4]);
    if (!type || !id || !count || !lastLv || !lastPiece) return std::nullopt;
    ChestRewardData reward{static_cast<ChestRewardType>(*type), *id, *count, *lastLv, *lastPiece};
    const bool isCard = reward.rewardType == ChestRewardType::Manager;
    // What the chest gave has been paid already: the line is only shown again, so a damaged count is kept in range.
    reward.rewardCount =
        isCard ? std::trunc(std::clamp<double>(*count, 0, kMaxCount)) : std::clamp(*count, 0.0, kMaxAmount);
    // The cast above takes any number, so types other than Manager and Cash are sorted out here.
    if (!isCard && reward.rewardType != ChestRewardType::Cash) return std::nullopt;
    if (isCard && !ManagerCardMgr::Instance().GetCardInfo(reward.rewardID)) return std::nullopt;
    if (reward.lastLv < 0 || reward.lastLv > ManagerCardInfo::kMaxLv) return std::nullopt;
    if (reward.lastPiece < 0 || reward.lastPiece > kMaxCount) return std::nullopt;
    rewards.push_back(reward);
  }
  if (rewards.empty()) return std::nullopt;
  return rewards;
}

}  // namespace

void ChestMgr::Init() {
  m_freeMgrChestLastDate = LoadTimeStamp("FreeMgrChestLastDate");
  // Without a saved time the wait starts now, so outside the tutorial the first free manager chest
  // is a full 300 seconds away.
  if (m_freeMgrChestLastDate == 0) m_freeMgrChestLastDate = TimeMgr::GetTimeStamp();
  m_freeCount = Clamped(Saved<int>("FreeChestCount"), 0, kMaxFreeCount);
  m_shownChest.Load("ShowingChest");
  // Comes after the count is loaded, because a refill that is due sets the count, and loading it
  // later would undo that.
  CheckTime();
  // If two rows share a rarity, the first one stays.
  for (const RefChest& row : RefChest::Rows()) m_chestInfoDic.try_emplace(row.chestRarity, row);
}

ChestInfo* ChestMgr::GetChestInfo(ChestRarity rarity) {
  auto found = m_chestInfoDic.find(rarity);
  // The map's iterators give read-only access to the mapped value through second; value() is the
  // way to a chest that can be changed.
  return found == m_chestInfoDic.end() ? nullptr : &found.value();
}

void ChestMgr::AddChest(ChestRarity rarity) {
  if (ChestInfo* chest = GetChestInfo(rarity)) chest->AddChest();
}

void ChestMgr::GetFreeChest(bool isMissionTip) {
  if (!isMissionTip) {
    if (FreeCount() <= 0) return;
    SetFreeCount(FreeCount() - 1);
  }
  AddChest(ChestRarity::Free);
}

// Counts to the start of the day after the last refill: three hours before it, the answer is
// 10800. No timer runs here, so after Init a refill happens when this is called.
std::int64_t ChestMgr::GetRefreshTime() {
  const DateTime nextRefill = DateOf(TimeMgr::TimeSpanToDateTime(m_lastDate)) + kDay;
  const std::int64_t seconds = TimeMgr::GetTimeStamp(nextRefill) - TimeMgr::GetTimeStamp();
  if (seconds > 0) return seconds;
  RefreshFreeChest();
  return 0;
}

bool ChestMgr::CanGetFreeMgrChest() const {
  // The tutorial skips the wait.
  return ManagerCardMgr::Instance().TutorialType() == MgrTutorialType::FreeMgrChest ||
         TimeMgr::GetTimeStamp() - m_freeMgrChestLastDate >= kFreeMgrChestTime;
}

void ChestMgr::OpenFreeMgrChest() {
  // The wait starts from the opening, so time beyond it is not saved up: a chest opened after 1000
  // seconds still leaves the next one 300 seconds away.
  m_freeMgrChestLastDate = TimeMgr::GetTimeStamp();
  if (ChestInfo* chest = GetChestInfo(ChestRarity::FreeMgr)) chest->OpenChest(true);
}

void ChestMgr::KeepShownChest(const RefChest& chest, const std::vector<ChestRewardData>& rewards) {
  m_shownChest = ShownChestText(chest, rewards);
}

void ChestMgr::ForgetShownChest() {
  if (!m_shownChest.Get().empty()) m_shownChest = std::string();
}

void ChestMgr::ShowUnfinishedChest() {
  // Keeps at most one listener waiting, however often this is called.
  m_waitForSignIn.Clear();
  if (m_shownChest.Get().empty()) return;
  if (Screens::Instance().IsSignWindowOpen()) {
    return m_waitForSignIn.Add(SendType::OpenWindowChange, [this] {
      // The message comes for window changes in general, so the sign-in window is tested again
      // before the chest is shown.
      if (!Screens::Instance().IsSignWindowOpen()) ShowUnfinishedChest();
    });
  }
  // The parts are views into the saved text, so that text must stay unchanged until the rewards
  // have been read.
  std::vector<std::string_view> lines = Split(m_shownChest.Get(), ';');
  const std::optional<int> index = ParseInt(lines.front());
  const RefChest* chest = index ? RefChest::Find(*index) : nullptr;
  // The first part was the chest's index; what remains are the reward lines.
  lines.erase(lines.begin());
  std::optional<std::vector<ChestRewardData>> rewards = ReadShownRewards(lines);
  // A text that cannot be shown is dropped, so that it is not tried again at the next start.
  if (!chest || !rewards) return ForgetShownChest();
  Screens::Instance().OpenChestWindow(*chest, *std::move(rewards), ChestShowing::Again);
}

void ChestMgr::CheckTime() {
  m_lastDate = LoadTimeStamp("DoubleLastDate", TimeMgr::GetTimeStamp(DateOf(Clock::UtcNow()) - kDay));
  if (DateOf(Clock::LocalNow()) - TimeMgr::TimeSpanToDateTime(m_lastDate) >= kDay) RefreshFreeChest();
}

void ChestMgr::RefreshFreeChest() {
  m_lastDate = TimeMgr::GetTimeStamp();
  SetFreeCount(kMaxFreeCount);
}

// Changes to the count after loading go through here, so that listeners hear of them.
void ChestMgr::SetFreeCount(int count) {
  m_freeCount = count;
  Send::SendMsg(SendType::FreeChestChange);
}

}  // namespace pebblor
