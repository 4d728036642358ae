#pragma once

#include <span>
#include <vector>

#include "framework/Saved.h"
#include "framework/Singleton.h"
#include "model/offline/RefShopManager.h"

namespace pebblor {

// A bonus manager, who works in every world once owned.
class ShopManagerInfo {
 public:
  explicit ShopManagerInfo(const RefShopManager& row);

  const RefShopManager& Ref() const { return *m_refShopManager; }
  bool IsUnlock() const { return m_isUnlock; }
  void SetIsUnlock(bool owned);

 private:
  const RefShopManager* m_refShopManager;
  Saved<bool> m_isUnlock;
};

// The bonus managers, in table order.
class ShopManagerMgr : public Singleton<ShopManagerMgr> {
 public:
  void Init();

  std::span<ShopManagerInfo> InfoList() { return m_infoList; }
  // Summed over those of that type who are owned.
  float GetAddValue(ShopManagerType type) const;

 private:
  std::vector<ShopManagerInfo> m_infoList;
};

}  // namespace pebblor
