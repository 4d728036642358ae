#pragma once

#include "framework/IntervalTimer.h"
#include "framework/Saved.h"

namespace pebblor {

// `Idle` is on offer, `Doing` accepted, and `Done` waiting for its reward to be claimed.
enum class OrderState { None, Idle, Doing, Done, OutTime };
enum class OrderRarity { Normal = 1, Rarity, Epic };

// A world's one order for bricks. It ages only while that world is being played.
class OrderInfo {
 public:
  // Diamonds for another offer.
  static constexpr int kRefreshCost = 5;
  // Minutes that an advert adds.
  static constexpr int kAdRewardMin = 5;

  // Goes on from the saved order, or makes an offer.
  explicit OrderInfo(int worldID);

  OrderState State() const { return m_state; }
  OrderRarity Rarity() const { return m_rarity; }
  int OrderBuildingID() const { return m_orderBuildingID; }
  // In diamonds.
  int TargetReward() const { return m_targetReward; }

  // Bricks delivered and wanted. The progress may pass 1, and is 0 without a target.
  int CurBrick() const { return m_curBrick; }
  int Target() const { return m_target; }
  float GetProgress() const;

  // Seconds left, of the offer while it is one, and the order's time limit. The progress is 0 without a limit.
  int RemainTime() const { return m_remainTime; }
  int TargetTime() const { return m_targetTime; }
  float GetTimeProgress() const;

  // These do nothing unless the order is `Idle`, `Doing` and `Done`, in turn.
  void AcceptOrder(int buildingID);
  void AddBrick(int count);
  void GetReward();

  // Replaces the order with a new offer, sized by what the forklifts can move.
  void RandomOrder();
  // The same for diamonds, or tells the player that they are short.
  void DiamondRandom();
  // Gives more time and sets the order running, whatever its state.
  void AddMinute();
  // For developers: it runs out at the next tick of its clock.
  void UseUpTime() { m_remainTime = 0; }

  void Update();
  // Reads the office cards' skills again. They count from the next offer.
  void RefreshMgrSkillEffect();
  // The ticking of the clock is written only here.
  void SaveData() const;

 private:
  OrderRarity DrawRarity() const;
  void CheckTime();

  int m_worldID;
  Saved<OrderState> m_state;
  Saved<OrderRarity> m_rarity;
  Saved<int> m_orderBuildingID;
  Saved<int> m_targetReward;
  Saved<int> m_curBrick;
  Saved<int> m_target;
  Saved<int> m_remainTime;
  Saved<int> m_targetTime;
  float m_rewardSkill = 0;
  float m_extensionSkill = 0;
  float m_epicSkill = 0;
  IntervalTimer m_second;
};

}  // namespace pebblor
