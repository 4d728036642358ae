#pragma once

#include "framework/Singleton.h"
#include "framework/bus/Send.h"
#include "model/managers/ManagerCardTypes.h"
#include "model/orders/OrderInfo.h"
#include "model/worlds/PerWorld.h"

namespace pebblor {

// The orders of all worlds. Deliveries count towards the current world's.
class OrderMgr : public Singleton<OrderMgr> {
 public:
  // After the machines and offices, which size the first offers.
  void Init();

  // Null for a world without a row.
  OrderInfo* GetOrderInfo(int worldID) const { return m_orders.Find(worldID); }
  OrderInfo* CurOrder() const { return m_orders.Current(); }

  void Update();
  void SaveData() const;

 private:
  void AddOrder(int count);
  void MgrCardAssignChange(ManagerCardType cardType);

  PerWorld<OrderInfo> m_orders;
  Listeners m_listeners;
};

}  // namespace pebblor
