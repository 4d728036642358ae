#include "model/chests/ChestMgr.h"

#include <chrono>

#include "framework/TimeMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/core/Clock.h"

namespace pebblor {
namespace {

constexpr std::chrono::days kDay{1};
// Seconds from one free manager chest to the next.
constexpr std::int64_t kFreeMgrChestTime = 300;

}  // namespace

void ChestMgr::Init() {
  m_freeMgrChestLastDate = LoadTimeStamp("FreeMgrChestLastDate");
  if (m_freeMgrChestLastDate == 0) m_freeMgrChestLastDate = TimeMgr::GetTimeStamp();
  m_freeCount = Clamped(Saved<int>("FreeChestCount"), 0, kMaxFreeCount);
  CheckTime();
  for (const RefChest& row : RefChest::Rows()) m_chestInfoDic.try_emplace(row.chestRarity, row);
}

ChestInfo* ChestMgr::GetChestInfo(ChestRarity rarity) {
  auto found = m_chestInfoDic.find(rarity);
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

std::int64_t ChestMgr::GetRefreshTime() {
  const DateTime nextRefill = DateOf(TimeMgr::TimeSpanToDateTime(m_lastDate)) + kDay;
  const std::int64_t seconds = TimeMgr::GetTimeStamp(nextRefill) - TimeMgr::GetTimeStamp();
  if (seconds > 0) return seconds;
  RefreshFreeChest();
  return 0;
}

bool ChestMgr::CanGetFreeMgrChest() const {
  return ManagerCardMgr::Instance().TutorialType() == MgrTutorialType::FreeMgrChest ||
         TimeMgr::GetTimeStamp() - m_freeMgrChestLastDate >= kFreeMgrChestTime;
}

void ChestMgr::OpenFreeMgrChest() {
  m_freeMgrChestLastDate = TimeMgr::GetTimeStamp();
  if (ChestInfo* chest = GetChestInfo(ChestRarity::FreeMgr)) chest->OpenChest(true);
}

void ChestMgr::CheckTime() {
  m_lastDate = LoadTimeStamp("DoubleLastDate", TimeMgr::GetTimeStamp(DateOf(Clock::UtcNow()) - kDay));
  if (DateOf(Clock::LocalNow()) - TimeMgr::TimeSpanToDateTime(m_lastDate) >= kDay) RefreshFreeChest();
}

void ChestMgr::RefreshFreeChest() {
  m_lastDate = TimeMgr::GetTimeStamp();
  SetFreeCount(kMaxFreeCount);
}

void ChestMgr::SetFreeCount(int count) {
  m_freeCount = count;
  Send::SendMsg(SendType::FreeChestChange);
}

}  // namespace pebblor
