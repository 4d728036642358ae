/*
 * Loads and saves the diamonds, and passes gold on to the wallet of the current world. Init has to
 * run before the balances are used, as it reads the diamonds and builds the wallets.
 */
#include "model/currency/CurrencyMgr.h"

#include <cmath>

#include "framework/LocalSave.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"

namespace pebblor {
namespace {

constexpr std::string_view kDiamondKey = "Diamond";

}  // namespace

void CurrencyMgr::Init() {
  m_diamond = LoadAmount(kDiamondKey);
  m_wallets.Build();
}

double CurrencyMgr::GetCoin() const {
  // Without a current wallet the balance reads as 0, and AddCoin drops the amount.
  const CurrencyInfo* wallet = m_wallets.Current();
  return wallet ? wallet->Gold() : 0;
}

void CurrencyMgr::AddCoin(double value) {
  if (CurrencyInfo* wallet = m_wallets.Current()) wallet->AddCoin(value);
}

void CurrencyMgr::SetDiamond(double value) {
  m_diamond = std::nearbyint(AmountInRange(value, m_diamond));
  LocalSave::SetString(kDiamondKey, FormatNumber(m_diamond, "0"));
  Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddDiamond(double value) { SetDiamond(m_diamond + value); }

}  // namespace pebblor
