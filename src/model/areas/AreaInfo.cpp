/*
 * Holds an area's saved tier, its level records and the bonuses copied from cards and research.
 * The records read the tier and the bonuses back through their reference to the area, so the tier
 * is set before a record is made. Refreshes copy the bonuses from the managers into maps and then
 * announce the change; reading a value later uses those maps and does not ask the managers again.
 */
#include "model/areas/AreaInfo.h"

#include <algorithm>

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/areas/StatRow.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/research/ResearchMgr.h"

namespace pebblor {
namespace {

template <class Skill>
float BonusOf(const std::map<Skill, float>& bonuses, Skill skill) {
  // A skill outside the area's rule has no entry and counts as 0. Looking it up with find leaves
  // the map as it is.
  const auto found = bonuses.find(skill);
  return found == bonuses.end() ? 0 : found->second;
}

}  // namespace

AreaInfo::AreaInfo(AreaType type, int worldID) : m_type(type), m_worldID(worldID) {
  // Without tiers the level is a fixed 1 that is not saved, so the records use the first cap of
  // their rows.
  if (HasTiers()) {
    m_areaLv = Clamped(Saved<int>(GetSaveKey(Rule().tierKey), 1), 1, kMaxAreaLv);
  } else {
    m_areaLv.SetUnsaved(1);
  }
}

void AreaInfo::AddRecord(StatKey stat, const StatRow& row) {
  if (!GetData(stat)) m_records.push_back(std::make_unique<BaseDataInfo>(*this, stat, row));
}

std::string AreaInfo::GetSaveKey(std::string_view name) const { return Format("{0}_{1}", m_worldID, name); }

BaseDataInfo* AreaInfo::GetData(StatKey stat) const {
  const auto found = std::ranges::find(m_records, stat, &BaseDataInfo::Stat);
  return found == m_records.end() ? nullptr : found->get();
}

int AreaInfo::GetLv(StatKey stat) const {
  const BaseDataInfo* record = GetData(stat);
  return record ? record->Lv() : 0;
}

float AreaInfo::GetValue(StatKey stat) const {
  const BaseDataInfo* record = GetData(stat);
  return record ? record->GetValue() : 0;
}

int AreaInfo::TopLv(StatKey stat) const {
  const BaseDataInfo* record = GetData(stat);
  return record ? record->Row().TopLv() : 0;
}

bool AreaInfo::CanUpgrade() const {
  return std::ranges::any_of(m_records, [](const auto& record) { return record->CanUpgrade() && !record->IsMax(); });
}

float AreaInfo::GetAreaLvProgress() const {
  int gained = 0;
  int total = 0;
  for (const auto& record : m_records) {
    gained += record->CurStepLv();
    total += record->CurStepTotalLv();
  }
  // Levels are summed over the records: 6 of 15 and 5 of 5 give 11 / 20 = 0.55. With no levels to
  // gain in the tier the area counts as complete, which also avoids a division by zero.
  return total > 0 ? static_cast<float>(gained) / static_cast<float>(total) : 1;
}

// The tier rises first because CheckMax reads it to choose the caps, and the message goes last so
// that listeners find the new caps.
void AreaInfo::UpgradeArea() {
  if (!HasTiers()) return;
  m_areaLv += 1;
  for (const auto& record : m_records) record->CheckMax();
  Send::SendMsg(SendType::AreaLvUp, m_type);
}

float AreaInfo::GetMgrSkillEffect(ManagerCardSkill skill) const { return BonusOf(m_skillEffects, skill); }
float AreaInfo::GetResearchProfit(ResearchSkillType skill) const { return BonusOf(m_researchProfits, skill); }

void AreaInfo::RefreshMgrSkillEffect() {
  for (const ManagerCardSkill skill : Rule().skills) {
    m_skillEffects[skill] = ManagerCardMgr::Instance().GetSkillEffect(m_worldID, Rule().cardType, skill);
  }
  Send::SendMsg(Rule().upgradeMsg);
}

void AreaInfo::RefreshResearch() {
  for (const auto& [area, skill] : Rule().research) {
    m_researchProfits[skill] = ResearchMgr::Instance().GetProfit(m_worldID, area, skill);
  }
  Send::SendMsg(Rule().upgradeMsg);
}

}  // namespace pebblor
