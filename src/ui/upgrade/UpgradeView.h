#pragma once

#include <string>

#include "platform/core/Component.h"
#include "ui/upgrade/StatLook.h"

namespace pebblor {

class BaseDataInfo;
class Button;
class Image;
class Text;

// One row of an upgrade window: a level record with its price. When a purchase leaves the next level too dear, that
// level is offered for an advert.
class UpgradeView : public Component {
 public:
  // Binds its controls, once.
  void Init();

  // Before anything below.
  void SetData(BaseDataInfo& data);
  const BaseDataInfo& Data() const { return *m_data; }
  // `open` forgets the purchases so far, and with them any free offer.
  void Refresh(bool open);

  Button& UpgradeButton() const { return *m_btnUpgrade; }
  Button& FreeButton() const { return *m_btnFree; }
  // Below the cap, and affordable or the tutorial's gift.
  bool CanUpgrade() const;
  // The caller tests CanUpgrade.
  void Buy();
  void OnFreeClick();

 private:
  void RefreshInfo();
  void RefreshDesc();
  std::string ValueText() const;
  void ShowStar(int lv, int max);
  void RefreshBtn();
  Routine CoDelayFree();
  void ShowFree(bool free);
  void SuccessAD();

  Image* m_imgIcon = nullptr;
  Text* m_txtLv = nullptr;
  Text* m_txtDesc = nullptr;
  Button* m_btnUpgrade = nullptr;
  Image* m_imgUpgradeBtn = nullptr;
  Text* m_txtCost = nullptr;
  Image* m_imgFill = nullptr;
  Node* m_starRoot = nullptr;
  Button* m_btnFree = nullptr;

  BaseDataInfo* m_data = nullptr;
  StatLook m_look;
  // Paid upgrades since the window opened or the last free one.
  int m_curUpgradeCount = 0;
  RoutineHandle m_coDelayFree;
};

}  // namespace pebblor
