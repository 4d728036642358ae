/*
 * Builds an order for each world, then hands frames, delivered bricks and card changes to the
 * current world's order alone, while saving goes through every world's.
 */
#include "model/orders/OrderMgr.h"

namespace pebblor {

void OrderMgr::Init() {
  m_orders.Build();
  m_listeners.Add(SendType::AddOrder, this, &OrderMgr::AddOrder);
  m_listeners.Add(SendType::MgrCardAssignChange, this, &OrderMgr::MgrCardAssignChange);
}

void OrderMgr::Update() {
  if (OrderInfo* order = CurOrder()) order->Update();
}

void OrderMgr::SaveData() const {
  for (const OrderInfo& order : m_orders.All()) order.SaveData();
}

void OrderMgr::AddOrder(int count) {
  if (OrderInfo* order = CurOrder()) order->AddBrick(count);
}

void OrderMgr::MgrCardAssignChange(ManagerCardType cardType) {
  OrderInfo* order = CurOrder();
  // Cards of other types leave the order's skills as they were read.
  if (order && cardType == ManagerCardType::Office) order->RefreshMgrSkillEffect();
}

}  // namespace pebblor
