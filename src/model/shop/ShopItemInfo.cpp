/*
 * Decides whether a shop item may be unlocked and carries the unlocking out. UnLock first charges
 * diamonds, then either pays out a time warp or saves that the item is owned, and last announces
 * the success, so listeners find the payment and the saved flag in place.
 */
#include "model/shop/ShopItemInfo.h"

#include "framework/AcNumMgr.h"
#include "framework/SoundMgr.h"
#include "model/Screens.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/missions/MissionTypes.h"
#include "model/shop/ShopMgr.h"
#include "model/shop/TaskMgr.h"

namespace pebblor {

// An income of 20 a second and a value of 3600 give 72000.
double ShopItemInfo::GetCashReward() const { return MachineMgr::Instance().GetSecondIncome() * Ref().value; }

bool ShopItemInfo::CanUnLock() const {
  switch (Ref().unLockType) {
    case UnLockType::None:
      return true;
    case UnLockType::Gold:
      return CurrencyMgr::Instance().GetCoin() >= Ref().param;
    case UnLockType::Task:
      return TaskMgr::Instance().TaskHasComplete(Ref().param);
    case UnLockType::Diamond:
      return CurrencyMgr::Instance().Diamond() >= Ref().param;
  }
  // Reached for a type that no case names; the item then stays locked.
  Log::Error("not define type:{}", static_cast<int>(Ref().unLockType));
  return false;
}

void ShopItemInfo::UnLock() {
  if (Ref().unLockType == UnLockType::Diamond) CurrencyMgr::Instance().AddDiamond(-Ref().param);
  if (Ref().itemType == ItemType::TimeWarp) {
    WarpTime();
  } else {
    LocalSave::SetBool(Format("UnLockItemId{0}", Ref().itemId), true);
    // An item whose ID is already stored as the one in use goes straight to that state.
    m_itemState = ShopMgr::Instance().UseItemId() == Ref().itemId ? ShopItemState::InUse : ShopItemState::CanUse;
  }
  Send::SendMsg(SendType::UnLockItemSuccess, m_itemState);
}

void ShopItemInfo::WarpTime() const {
  SoundMgr::Instance().PlaySound("cost");
  // Worked out once, so that the tip shows the very amount paid.
  const double gain = GetCashReward();
  CurrencyMgr::Instance().AddCoin(gain);
  Screens::Instance().ShowTipWith("Get {0} Cash!", AcNumMgr::ACNum(gain));
  Send::SendMsg(SendType::MissionValueAdd, MissionType::UseTimeAcc, 1.0, WorldMgr::Instance().CurWorldID());
}

}  // namespace pebblor
