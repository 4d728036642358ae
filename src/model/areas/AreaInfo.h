#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Saved.h"
#include "model/areas/AreaRule.h"
#include "model/areas/BaseDataInfo.h"

namespace pebblor {

// One production area of one world: its level records, its tier, and the bonuses that cards and research give it.
class AreaInfo {
 public:
  static constexpr int kMaxAreaLv = 5;

  AreaInfo(const AreaInfo&) = delete;
  AreaInfo& operator=(const AreaInfo&) = delete;

  AreaType Type() const { return m_type; }
  const AreaRule& Rule() const { return RuleOf(m_type); }
  int WorldID() const { return m_worldID; }
  std::string GetSaveKey(std::string_view name) const;

  // In table order.
  std::span<const std::unique_ptr<BaseDataInfo>> Records() const { return m_records; }
  // Null for a stat that has no row, or is another area's.
  BaseDataInfo* GetData(StatKey stat) const;
  // Of that record; 0 without one.
  int GetLv(StatKey stat) const;
  float GetValue(StatKey stat) const;
  // Some record is below its cap and affordable.
  bool CanUpgrade() const;

  // The mining factory has none, and stays at tier 1.
  bool HasTiers() const { return !Rule().tierKey.empty(); }
  int AreaLv() const { return m_areaLv; }
  bool IsAreaMax() const { return m_areaLv >= kMaxAreaLv; }
  // From 0 to 1, where every record is at the tier's cap.
  float GetAreaLvProgress() const;
  bool CanUpgradeArea() const { return HasTiers() && !IsAreaMax() && GetAreaLvProgress() >= 1; }
  // Raises the tier for free. The caller tests CanUpgradeArea.
  void UpgradeArea();

  // Fractions, as of the last refresh; 0 for a skill that does nothing for this area.
  float GetMgrSkillEffect(ManagerCardSkill skill) const;
  float GetResearchProfit(ResearchSkillType skill) const;
  // Both send the area's upgrade message.
  void RefreshMgrSkillEffect();
  void RefreshResearch();

 protected:
  // `rows` are those of the area's stat table. The first row of a stat counts.
  template <class Rows>
  AreaInfo(AreaType type, int worldID, const Rows& rows) : AreaInfo(type, worldID) {
    for (const auto& row : rows) AddRecord(row.type, row.stat);
    if (!HasTiers()) return;
    RefreshMgrSkillEffect();
    RefreshResearch();
  }
  ~AreaInfo() = default;

  // The highest level that the stat can ever have; 0 without a record.
  int TopLv(StatKey stat) const;

 private:
  AreaInfo(AreaType type, int worldID);
  void AddRecord(StatKey stat, const StatRow& row);

  AreaType m_type;
  int m_worldID;
  Saved<int> m_areaLv;
  std::vector<std::unique_ptr<BaseDataInfo>> m_records;
  std::map<ManagerCardSkill, float> m_skillEffects;
  std::map<ResearchSkillType, float> m_researchProfits;
};

}  // namespace pebblor
