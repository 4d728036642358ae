#pragma once

#include <optional>

#include "framework/windows/BaseWindow.h"
#include "ui/managers/CardLevelBar.h"

namespace pebblor {

// One manager, large.
class ManagerShowWindow : public BaseWindowWrapper<ManagerShowWindow> {
 public:
  // With `lastLv`, its level counts up from there.
  static void OpenWindow(const ManagerCardInfo& card, std::optional<int> lastLv = std::nullopt);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;

  Image* m_imgCharShadow = nullptr;
  Image* m_imgChar = nullptr;
  Text* m_txtName = nullptr;
  CardLevelBar m_level;
  const ManagerCardInfo* m_cardInfo = nullptr;
  std::optional<int> m_lastLv;
};

}  // namespace pebblor
