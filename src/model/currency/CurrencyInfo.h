#pragma once

#include <string>

namespace pebblor {

// One world's gold: a whole number, which may fall below zero in play. A damaged saved amount below it reads as 0.
class CurrencyInfo {
 public:
  explicit CurrencyInfo(int worldID);

  double Gold() const { return m_gold; }
  // Rounds halves to even in memory, and away from zero in the saved text. Sends GoldChange. Gold stays within
  // kMaxAmount, so that what is saved reads back, and a value that is not a number leaves it as it is.
  void SetGold(double value);
  // A negative value spends, and is never refused. The missions hear of both.
  void AddCoin(double value);

 private:
  int m_worldID;
  std::string m_key;
  double m_gold;
};

}  // namespace pebblor
