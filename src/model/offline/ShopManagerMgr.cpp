/*
 * Keeps one entry for each row of the bonus managers' table, with its saved ownership, and sums
 * the bonuses of those owned.
 */
#include "model/offline/ShopManagerMgr.h"

#include "framework/bus/Send.h"

namespace pebblor {

// Ownership is saved under the row's index, so renumbering the table would hand it to another
// manager.
ShopManagerInfo::ShopManagerInfo(const RefShopManager& row)
    : m_refShopManager(&row), m_isUnlock(Format("ShopManagerUnlock_{0}", row.index)) {}

void ShopManagerInfo::SetIsUnlock(bool owned) {
  m_isUnlock = owned;
  if (owned) Send::SendMsg(SendType::ShopManagerUnlock);
}

void ShopManagerMgr::Init() {
  for (const RefShopManager& row : RefShopManager::Rows()) m_infoList.emplace_back(row);
}

float ShopManagerMgr::GetAddValue(ShopManagerType type) const {
  float sum = 0;
  for (const ShopManagerInfo& info : m_infoList) {
    // Two owned managers of one type with 2 and 3 give 5; with none owned the sum is 0.
    if (info.IsUnlock() && info.Ref().type == type) sum += info.Ref().addValue;
  }
  return sum;
}

}  // namespace pebblor
