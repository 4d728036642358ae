#pragma once

#include <string_view>

#include "framework/Saved.h"
#include "model/areas/StatRule.h"

namespace pebblor {

class AreaInfo;
struct StatRow;

// A level record: one upgradable stat of one area of one world.
class BaseDataInfo {
 public:
  // A saved level outside the row's range reads as the nearest within it.
  BaseDataInfo(const AreaInfo& area, StatKey stat, const StatRow& row);

  const AreaInfo& Area() const { return m_area; }
  const StatRow& Row() const { return m_row; }
  StatKey Stat() const { return m_stat; }
  bool Is(StatKey stat) const { return m_stat == stat; }

  int Lv() const { return m_lv; }
  // The cap of the area's present tier.
  int MaxLv() const { return m_maxLv; }
  // Levels gained within the tier, and the levels that it has.
  int CurStepLv() const;
  int CurStepTotalLv() const { return m_maxLv - m_perStepStartLv; }
  // Follows the area's tier.
  void CheckMax();

  // `includeMgr` adds the bonuses of manager cards and research.
  float GetValue(bool includeMgr = true) const;
  // The cards' share of that bonus, as a fraction of the plain value.
  float SkillEffect() const;

  // Gold for the next level.
  double GetCost() const;
  bool IsMax() const { return m_lv >= m_maxLv || GetCost() == 0; }
  // Whether the player can pay. It does not look at the cap.
  bool CanUpgrade() const;
  // The tutorial is waiting for this upgrade, which is free.
  bool IsTutorial() const;

  // Pays and raises the level. It tests neither IsMax nor CanUpgrade, and charges at the cap too.
  void LvUp(bool isFree, bool sendFxMsg);

 private:
  std::string_view StatName() const;
  void SeedMissionProgress() const;
  void TrackLevel() const;
  void PlayEffect() const;

  const AreaInfo& m_area;
  const StatRow& m_row;
  StatKey m_stat;
  StatRule m_rule;
  Saved<int> m_lv;
  int m_maxLv = 0;
  int m_perStepStartLv = 0;
  double m_price = 0;
};

}  // namespace pebblor
