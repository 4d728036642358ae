#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "model/boosts/ADUpInfo.h"

namespace pebblor {

// The boosts that adverts buy: the offers for each kind of vehicle, and the flying reward, which is gold and a speed-up
// of everything by turns. None of it is saved.
class ADUpMgr : public Singleton<ADUpMgr> {
 public:
  void Init();
  void m_Update();

  // Null before Init.
  ADUpInfo* GetInfo(ADUpType type);
  // A vehicle's speed multiplier, given whether it was tapped and whether its kind's boost runs. `isSpeedUp` tells
  // whether anything speeds it up.
  float CountSpeedMul(ADUpType type, bool isClick, bool adSpeedUp, bool& isSpeedUp);

  // Whether a flying reward is out, and the kind of that one or else of the next.
  bool ShowFly() const { return m_showFly; }
  FlyRewardType CurFlyType() const { return m_curFlyType; }
  bool IsAircraftWaiting() const { return m_showFly && m_curFlyType == FlyRewardType::Aircraft; }
  // Draws an amount of gold such as an aircraft brings. CountFlyReward also makes it what this one pays.
  static double DrawFlyReward();
  double CountFlyReward();
  // Ends the flying reward, granted or not. No other comes until this is called.
  void CollectFlyReward(bool collect);

  bool InTotalSpeedUp() const { return m_inTotalSpeedUp; }
  // 1 while it is not running.
  float TotalSpeedUpMul() const;
  // Whole seconds left.
  int GetTotalSpeedUpTimeSpan() const;

 private:
  void UpdateFlyReward();
  void UpdateTotalSpeedUp();
  void SetTotalSpeedUp(bool running);

  std::vector<ADUpInfo> m_infoList;
  bool m_showFly = false;
  float m_curShowFlyTime = 0;
  double m_flyReward = 0;
  FlyRewardType m_curFlyType = FlyRewardType::Aircraft;
  bool m_inTotalSpeedUp = false;
  float m_curSpeedUpTime = 0;
};

}  // namespace pebblor
