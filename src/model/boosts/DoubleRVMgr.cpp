/*
 * Keeps a saved end time for the doubling and a saved advert count that runs in a cycle. AddTime
 * moves the end time and switches the doubling on; CheckTime, run from Init and from m_Update
 * while it is on, switches it off once that time has passed. DoubleRVStateChange tells listeners
 * of both.
 */
#include "model/boosts/DoubleRVMgr.h"

#include <algorithm>

#include "framework/TimeMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/currency/CurrencyMgr.h"

namespace pebblor {

void DoubleRVMgr::Init() {
  m_doubleRvTime = LoadTimeStamp("DoubleRvTime");
  m_doubleRvCount = Clamped(Saved<int>("DoubleRvCount"), 0, kMaxCount - 1);
  CheckTime();
}

void DoubleRVMgr::m_Update() {
  if (m_inUse) CheckTime();
}

float DoubleRVMgr::GetTimeProgress() const {
  return Progress(static_cast<float>(m_doubleRvTime - TimeMgr::GetTimeStamp()), kMaxRvTime);
}

void DoubleRVMgr::AddTime() {
  const std::int64_t now = TimeMgr::GetTimeStamp();
  // Adds to the time still left, or starts from now if it has run out. With 1700 seconds left, 300
  // more would make 2000, so the cap leaves 1800.
  m_doubleRvTime = std::min(std::max(m_doubleRvTime.Get(), now) + kPerAddTime, now + kMaxRvTime);
  m_inUse = true;
  Send::SendMsg(SendType::DoubleRVStateChange);
}

bool DoubleRVMgr::GetReward() {
  // The count runs from 0 to 4, and the fifth advert wraps it to 0, which is the one that pays.
  m_doubleRvCount = (m_doubleRvCount + 1) % kMaxCount;
  if (m_doubleRvCount != 0) return false;
  CurrencyMgr::Instance().AddDiamond(kRewardCount);
  return true;
}

void DoubleRVMgr::CheckTime() {
  const bool inUse = GetTimeProgress() > 0;
  if (std::exchange(m_inUse, inUse) != inUse) Send::SendMsg(SendType::DoubleRVStateChange);
}

}  // namespace pebblor
