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
  // The goods were counted out of a store that is written on a beat. Writing it with the wallet means that a kill
  // before the next beat can't put them back to be sold again.
  Model::SaveData();
  return gain;
}

}  // namespace pebblor
