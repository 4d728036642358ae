/*
 * Sells one world's digging rig for gold and keeps the sand it has dug. The sand is held within
 * 0..kMaxCount when it is loaded, while later changes through AddSand have only the lower bound.
 * They stay in memory until SaveData writes them.
 */
#include "model/areas/autoarea/AutoAreaInfo.h"

#include <algorithm>
#include <cmath>

#include "framework/SoundMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/autoarea/RefAutoArea.h"
#include "model/currency/CurrencyMgr.h"

namespace pebblor {
namespace {

constexpr double kUnlockCost = 10'000;

}  // namespace

AutoAreaInfo::AutoAreaInfo(int worldID)
    : AreaInfo(kType, worldID, RefAutoArea::Rows()),
      m_sandCount(Clamped(Saved<float>(GetSaveKey("AutoAreaSandCount")), 0, kMaxCount)),
      m_isUnlock(GetSaveKey("AutoAreaUnlock")) {}

double AutoAreaInfo::GetUnlockCost() const { return kUnlockCost * WorldMgr::GetWorldMul(WorldID()); }

void AutoAreaInfo::Unlock() {
  if (CurrencyMgr::Instance().GetCoin() < GetUnlockCost()) {
    Screens::Instance().ShowTip("Not much cash");
    return;
  }
  SoundMgr::Instance().PlaySound("up");
  CurrencyMgr::Instance().AddCoin(-GetUnlockCost());
  m_isUnlock = true;
  // The flag is set before this goes out, so listeners that ask IsUnlock get true.
  Send::SendMsg(SendType::AutoAreaUnlock);
  QelAdMgr::Instance().TrackEvent(Format("AutoAreaUnlock:{0}", WorldID()));
}

// Truncation goes toward zero: 2.7 adds 2, and -2.7 takes 2.
void AutoAreaInfo::AddSand(float count) { m_sandCount.SetUnsaved(std::max(SandCount() + std::trunc(count), 0.f)); }

}  // namespace pebblor
