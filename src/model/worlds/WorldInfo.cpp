/*
 * Sells access to a world: the price comes out of the wallet with the id one below, so world 3 is
 * paid for from wallet 2. The unlock flag is saved under a key holding the world's index.
 */
#include "model/worlds/WorldInfo.h"

#include "model/ads/QelAdMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/worlds/RefWorld.h"

namespace pebblor {
namespace {

CurrencyInfo* PreviousWallet(const RefWorld& world) { return CurrencyMgr::Instance().GetInfo(world.index - 1); }

}  // namespace

WorldInfo::WorldInfo(const RefWorld& row) : m_refWorld(&row), m_isUnlock(Format("World_{0}_Unlock", row.index)) {}

void WorldInfo::SetIsUnlock(bool unlocked) {
  m_isUnlock = unlocked;
  if (unlocked) QelAdMgr::Instance().TrackEvent(Format("WorldUnlock:{0}", Ref().index));
}

bool WorldInfo::CanUnlock() const {
  const CurrencyInfo* wallet = PreviousWallet(Ref());
  return wallet && wallet->Gold() >= GetCost();
}

void WorldInfo::Unlock() {
  if (!CanUnlock()) return;
  // CanUnlock has just found this wallet, so it is not null here.
  PreviousWallet(Ref())->AddCoin(-GetCost());
  SetIsUnlock(true);
}

}  // namespace pebblor
