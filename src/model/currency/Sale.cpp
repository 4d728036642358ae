/*
 * Works out what a sale gains, pays it boosted into the current wallet, and then calls
 * Model::SaveAtSale, so that the payment is already in the balance by then.
 */
#include "model/currency/Sale.h"

#include "model/Model.h"
#include "model/ads/NoAdsMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/offline/OfflineMgr.h"

namespace pebblor {

double Sell(float unitPrice, int count) {
  const double gain = static_cast<double>(unitPrice * static_cast<float>(count)) * NoAdsMgr::GetProfit();
  const double doubling = DoubleRVMgr::Instance().IncomeMul();
  CurrencyMgr::Instance().AddCoin(doubling * gain * OfflineMgr::Profit());
  Model::SaveAtSale();
  // With both profits at 1, four units at 2.5 pay 20 while income is doubled, but return 10.
  return gain;
}

}  // namespace pebblor
