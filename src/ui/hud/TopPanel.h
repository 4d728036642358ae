#pragma once

#include "framework/bus/Send.h"
#include "model/currency/CurrencyType.h"
#include "platform/core/Component.h"

namespace pebblor {

class Text;

// The wallet bar: gold and diamonds. Its host window runs its steps with its own. data/lib/ui/wallet.lua has its
// template.
class TopPanel : public Component {
 public:
  // With `canShowFlyCoin`, collected rewards fly to this bar.
  void InitCtrl(bool canShowFlyCoin);
  void OnPreOpen() { RefreshCoin(); }
  void InitMsg();
  void ClearMsg() { m_listeners.Clear(); }

 private:
  void RefreshCoin();
  void ShowFlyCoin(CurrencyType type, Vec3 start, int count) const;

  Node* m_imgMoney = nullptr;
  Text* m_txtMoney = nullptr;
  Node* m_imgDiamond = nullptr;
  Text* m_txtDiamond = nullptr;
  bool m_canShowFlyCoin = true;
  Listeners m_listeners;
};

}  // namespace pebblor
