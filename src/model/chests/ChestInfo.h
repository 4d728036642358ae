#pragma once

#include <vector>

#include "framework/Saved.h"
#include "model/chests/RefChest.h"

namespace pebblor {

// One kind of chest, and how many of them the player owns.
class ChestInfo {
 public:
  explicit ChestInfo(const RefChest& refChest);

  const RefChest& Ref() const { return *m_refChest; }
  int ChestCount() const { return m_chestCount; }
  void AddChest();

  bool CanBuy() const;
  // Does nothing when diamonds are short.
  void BuyChest();

  // Grants a draw and hands it to the chest window to show. Unless `isFree`, it takes an owned chest or does nothing.
  // The price and the rewards are saved in the same frame, so that no stop of the game comes between them.
  void OpenChest(bool isFree);
  // Adds the cards' pieces to the collection and the gold to the wallet, and notes on each line what its card held
  // before.
  static void GrantRewards(std::vector<ChestRewardData>& rewards);
  // A new draw: distinct cards, the rarest first, then the cash if there is any.
  std::vector<ChestRewardData> GetRewardList() const;
  // The gold inside, at the present income.
  double GetCashReward() const;

 private:
  const RefChest* m_refChest;
  Saved<int> m_chestCount;
};

}  // namespace pebblor
