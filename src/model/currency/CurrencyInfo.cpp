/*
 * Holds one world's gold in memory and saves it under a key with the world's id. AddCoin goes
 * through SetGold, which saves and announces the balance, and then reports the amount to the
 * missions.
 */
#include "model/currency/CurrencyInfo.h"

#include <cmath>

#include "framework/LocalSave.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/missions/MissionTypes.h"
#include "platform/base/Format.h"

namespace pebblor {

CurrencyInfo::CurrencyInfo(int worldID)
    : m_worldID(worldID), m_key(Format("{0}_Gold", worldID)), m_gold(LoadAmount(m_key)) {}

void CurrencyInfo::SetGold(double value) {
  value = AmountInRange(value, m_gold);
  const double old = std::exchange(m_gold, std::nearbyint(value));
  LocalSave::SetString(m_key, FormatNumber(value, "0"));
  Send::SendMsg(SendType::GoldChange, value - old, m_gold);
}

void CurrencyInfo::AddCoin(double value) {
  SetGold(m_gold + value);
  // A zero amount still sends GoldChange, but is no mission progress.
  if (value == 0) return;
  const MissionType mission = value > 0 ? MissionType::EarnCash : MissionType::SpendCash;
  // The amount is sent without its sign: spending 50 reports SpendCash with 50.
  Send::SendMsg(SendType::MissionValueAdd, mission, std::abs(value), m_worldID);
}

}  // namespace pebblor
