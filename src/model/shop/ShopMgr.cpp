/*
 * Makes an item for each table row and unlocks items on two messages: a request for one item,
 * which must pass CanUnLock, and a completed task, which unlocks every item tied to it.
 */
#include "model/shop/ShopMgr.h"

#include <algorithm>

#include "framework/LocalSave.h"

namespace pebblor {

void ShopMgr::Init() {
  for (const RefShop& row : RefShop::Rows()) m_items.emplace_back(row);
  m_listeners.Add(SendType::TryUnLockItem, this, &ShopMgr::TryUnLockItem);
  m_listeners.Add(SendType::TaskComplete, this, &ShopMgr::OnTaskComplete);
}

std::vector<ShopItemInfo*> ShopMgr::GetTypeList(ItemType type) {
  std::vector<ShopItemInfo*> items;
  for (ShopItemInfo& item : m_items) {
    // Points into m_items, so the caller owns nothing.
    if (item.Ref().itemType == type) items.push_back(&item);
  }
  return items;
}

ShopItemInfo* ShopMgr::GetItemInfo(int itemId) {
  const auto found = std::ranges::find(m_items, itemId, [](const ShopItemInfo& item) { return item.Ref().itemId; });
  return found == m_items.end() ? nullptr : &*found;
}

int ShopMgr::UseItemId() const { return LocalSave::GetInt("UseItemID"); }

void ShopMgr::TryUnLockItem(int itemId) {
  ShopItemInfo* item = GetItemInfo(itemId);
  if (!item) return Log::Error("iteminfo is null:{}", itemId);
  if (!item->CanUnLock()) return Log::Error("Condition is Fail:{}", itemId);
  item->UnLock();
}

void ShopMgr::OnTaskComplete(int taskId) {
  for (ShopItemInfo& item : m_items) {
    // The type has to be tested too, since param is a task only for this type: an item priced at 7
    // diamonds must not open with task 7.
    if (item.Ref().unLockType == UnLockType::Task && item.Ref().param == taskId) item.UnLock();
  }
}

}  // namespace pebblor
