/*
 * Shows both balances and gives the flying icons their target. InitCtrl has to come before InitMsg
 * and OnPreOpen: it stores the flag that decides whether ShowFlyCoin is listened for, and binds
 * the nodes that the handlers use. A change of either currency redraws both texts.
 */
#include "ui/hud/TopPanel.h"

#include <algorithm>

#include "framework/AcNumMgr.h"
#include "framework/Util.h"
#include "model/currency/CurrencyMgr.h"
#include "platform/ui/Text.h"
#include "scene/GainCoinCtrl.h"

namespace pebblor {
namespace {

constexpr int kMaxFlyIcons = 20;

}  // namespace

void TopPanel::InitCtrl(bool canShowFlyCoin) {
  m_canShowFlyCoin = canShowFlyCoin;
  Util::Bind(GetNode(), m_imgMoney, "Money/Icon");
  Util::Bind(GetNode(), m_txtMoney, "Money/Text");
  Util::Bind(GetNode(), m_imgDiamond, "Diamond/Icon");
  Util::Bind(GetNode(), m_txtDiamond, "Diamond/Text");
}

void TopPanel::InitMsg() {
  m_listeners.Add(SendType::GoldChange, this, &TopPanel::RefreshCoin);
  m_listeners.Add(SendType::DiamondChange, this, &TopPanel::RefreshCoin);
  if (m_canShowFlyCoin) m_listeners.Add(SendType::ShowFlyCoin, this, &TopPanel::ShowFlyCoin);
}

void TopPanel::RefreshCoin() {
  const CurrencyMgr& wallet = CurrencyMgr::Instance();
  m_txtMoney->SetText(AcNumMgr::ACNum(wallet.GetCoin()));
  m_txtDiamond->SetText(AcNumMgr::ACCount(wallet.Diamond()));
}

void TopPanel::ShowFlyCoin(CurrencyType type, Vec3 start, int count) const {
  const bool isDiamond = type == CurrencyType::Diamond;
  const Vec3 target = (isDiamond ? m_imgDiamond : m_imgMoney)->Position();
  // The number of icons is for show and the wallet is not touched here: a count of 0 still sends 1
  // icon, and 500 sends 20.
  GainCoinCtrl::Instance().ShowFlyEffect(start, target, std::clamp(count, 1, kMaxFlyIcons),
                                         isDiamond ? "diamond_11" : "Icon_gold");
}

}  // namespace pebblor
