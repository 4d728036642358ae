#pragma once

#include "model/shop/RefShop.h"

namespace pebblor {

// One item of the shop. A time warp pays out at once and can be bought again; any other item is unlocked for good.
class ShopItemInfo {
 public:
  explicit ShopItemInfo(const RefShop& refShop) : m_refShop(&refShop) {}

  const RefShop& Ref() const { return *m_refShop; }
  // A time warp's gold, at the present income.
  double GetCashReward() const;

  bool CanUnLock() const;
  // The caller tests CanUnLock. Only a price in diamonds is charged.
  void UnLock();

 private:
  void WarpTime() const;

  const RefShop* m_refShop;
  ShopItemState m_itemState = ShopItemState::InUse;
};

}  // namespace pebblor
