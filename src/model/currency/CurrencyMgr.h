#pragma once

#include "framework/Singleton.h"
#include "model/currency/CurrencyInfo.h"
#include "model/currency/CurrencyType.h"
#include "model/worlds/PerWorld.h"

namespace pebblor {

// The player's money: gold for each world, and diamonds for all. Nothing here refuses a payment, so test the balance.
class CurrencyMgr : public Singleton<CurrencyMgr> {
 public:
  void Init();

  CurrencyInfo* GetInfo(int worldID) const { return m_wallets.Find(worldID); }
  // The current world's gold.
  double GetCoin() const;
  void AddCoin(double value);

  double Diamond() const { return m_diamond; }
  // Rounds halves to even, within kMaxAmount; a value that is not a number changes nothing. Sends DiamondChange.
  void SetDiamond(double value);
  void AddDiamond(double value);

 private:
  double m_diamond = 0;
  PerWorld<CurrencyInfo> m_wallets;
};

}  // namespace pebblor
