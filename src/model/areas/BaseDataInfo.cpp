/*
 * Runs one stat's level: loads it, works out its value and cost, and carries an upgrade through.
 * Formulas come from the StatRule, caps from the table row, and tier and bonuses from the area.
 * The price for the present level is kept in m_price and must be renewed whenever the level
 * changes. LvUp pays, raises the level, tells the scene, and then reports to analytics, the rating
 * prompt, missions and effects; the mining factory takes a shorter way through.
 */
#include "model/areas/BaseDataInfo.h"

#include <algorithm>

#include "framework/SettingsMgr.h"
#include "framework/SoundMgr.h"
#include "framework/TimeDelayCtrl.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/AreaInfo.h"
#include "model/areas/StatRow.h"
#include "model/currency/CurrencyMgr.h"
#include "model/rating/RateMgr.h"
#include "model/tutorial/TutorialMgr.h"

namespace pebblor {
namespace {

// The tutorial's free upgrade is offered only below this level, so it ends once level 2 is
// reached.
constexpr int kTutorialLv = 2;
// Seconds that the camera takes to reach a new vehicle.
constexpr float kSpawnLookTime = 0.5f;

bool IsMining(const AreaInfo& area) { return area.Type() == AreaType::MiningFactory; }

// The camera goes to a new vehicle at its present zoom, and lets go of it as its effect plays.
void TargetSpawn(StageTarget vehicle, Action spawnFx) {
  // Read once and captured by value, so the delayed call lets go of the vehicle at the same zoom.
  const float size = Stage::Instance().CameraSize();
  Stage::Instance().LookAtTarget(vehicle, size);
  TimeDelayCtrl::Instance().AddDelay(kSpawnLookTime, [size, spawnFx = std::move(spawnFx)] {
    Stage::Instance().LookAtTarget(StageTarget::None, size);
    spawnFx();
    QelAdMgr::Instance().ShowInterstitialAD();
  });
}

}  // namespace

BaseDataInfo::BaseDataInfo(const AreaInfo& area, StatKey stat, const StatRow& row)
    : m_area(area), m_row(row), m_stat(stat), m_rule(RuleOf(stat)) {
  // The prefix keeps equal stat names apart: ProductSpeed in world 1 is saved as "1_ProductSpeed"
  // for the machine area and as "MiningFactory_1_ProductSpeed" for mining.
  const std::string key = (IsMining(area) ? "MiningFactory_" : "") + area.GetSaveKey(StatName());
  m_lv = Clamped(Saved<int>(key, row.defaultLv), row.defaultLv, row.TopLv());
  m_price = m_rule.price(m_lv);
  CheckMax();
  SeedMissionProgress();
}

// With a tier that runs from 10 to 25, level 16 gives 6 of 15. The clamp holds the result at 0
// below the tier and at 15 above it.
int BaseDataInfo::CurStepLv() const { return std::min(std::max(Lv() - m_perStepStartLv, 0), CurStepTotalLv()); }

// With caps 10, 25 and 50, tier 2 has cap 25 and starts at 10, while tier 1 starts at the default
// level. A tier beyond the list uses the last cap, and an empty list makes both ends the default
// level, so the tier has no levels.
void BaseDataInfo::CheckMax() {
  const std::vector<int>& caps = m_row.maxLvStepList;
  const int tier = std::min(static_cast<int>(caps.size()), m_area.AreaLv());
  const auto capOf = [&](int t) { return t >= 1 ? caps[t - 1] : m_row.defaultLv; };
  m_maxLv = capOf(tier);
  m_perStepStartLv = capOf(tier - 1);
}

float BaseDataInfo::GetValue(bool includeMgr) const {
  float value = m_rule.value(m_lv);
  if (includeMgr) {
    // Bonuses add up before they multiply: cards of 0.2 and research of 0.1 make a factor of 1.3,
    // not 1.32.
    float factor = 1;
    for (const ManagerCardSkill skill : m_rule.skills) factor += m_area.GetMgrSkillEffect(skill);
    value *= factor + m_area.GetResearchProfit(m_rule.research);
  }
  return m_rule.scalesWithWorld ? value * WorldMgr::GetWorldMul(m_area.WorldID()) : value;
}

float BaseDataInfo::SkillEffect() const {
  float effect = 0;
  for (const ManagerCardSkill skill : m_rule.skills) effect += m_area.GetMgrSkillEffect(skill);
  return effect;
}

// A price of 1,000 with a discount of 0.1 in a world of multiplier 2 costs about 1,800. Mining
// prices take neither the discount nor the multiplier.
double BaseDataInfo::GetCost() const {
  if (IsMining(m_area)) return m_price;
  const float share = 1 - m_area.GetMgrSkillEffect(m_rule.discount);
  return m_price * share * WorldMgr::GetWorldMul(m_area.WorldID());
}

bool BaseDataInfo::CanUpgrade() const { return CurrencyMgr::Instance().GetCoin() >= GetCost() || IsTutorial(); }

bool BaseDataInfo::IsTutorial() const {
  return TutorialMgr::InBaseTutorial() && TutorialMgr::CurState() == m_rule.freeAt && Lv() < kTutorialLv;
}

void BaseDataInfo::LvUp(bool isFree, bool sendFxMsg) {
  // Paid before the level rises, because the raise replaces m_price with the price of the level
  // after.
  if (!isFree) CurrencyMgr::Instance().AddCoin(-GetCost());
  if (Lv() < m_maxLv) {
    m_lv += 1;
    m_price = m_rule.price(m_lv);
    SoundMgr::Instance().PlaySound("cost");
    SettingsMgr::Instance().Vibrate(HapticPreset::LightImpact);
  }
  QelAdMgr::Instance().AddUpgradeTimes();
  // The scene spawns a new vehicle here, so PlayEffect finds it.
  Send::SendMsg(m_area.Rule().upgradeMsg);

  // Mining plays its effect whatever `sendFxMsg` says, and has no part in the rating prompt or
  // missions.
  if (IsMining(m_area)) {
    PlayEffect();
    TrackLevel();
    return;
  }
  TrackLevel();
  if (m_area.Rule().promptsRating) RateMgr::Instance().ShowRateWindow();
  if (m_rule.mission != MissionType::Null) {
    // The value sent is the level reached, not the step of one.
    Send::SendMsg(SendType::MissionValueAdd, m_rule.mission, static_cast<double>(Lv()), m_area.WorldID());
  }
  if (sendFxMsg) PlayEffect();
}

std::string_view BaseDataInfo::StatName() const {
  return std::visit([](auto type) { return EnumName(type); }, m_stat);
}

// So that a mission which asks for a level sees the starting one before any upgrade.
void BaseDataInfo::SeedMissionProgress() const {
  if (m_rule.mission == MissionType::Null) return;
  const std::string key = Format("{0}_{1}", EnumName(m_rule.mission), m_area.WorldID());
  // An existing entry is left alone, so progress already saved survives a restart.
  if (!LocalSave::HasKey(key)) LocalSave::SetLong(key, Lv());
}

void BaseDataInfo::TrackLevel() const {
  const char* pattern = IsMining(m_area) ? "World_{0}:MiningFactory_{1}:{2}-{3}" : "World_{0}:{1}:{2}-{3}";
  QelAdMgr::Instance().TrackEvent(Format(pattern, m_area.WorldID(), StatName(), Lv(), m_row.maxLv));
}

void BaseDataInfo::PlayEffect() const {
  if (m_rule.spawns == StageTarget::None) {
    // Stats without a vehicle only send the effect message. For a vehicle, an empty Action from
    // SpawnFx means that neither the camera moves nor the upgrade window closes.
    Send::SendMsg(m_area.Rule().effectMsg);
  } else if (Action spawnFx = Stage::Instance().SpawnFx(m_rule.spawns)) {
    TargetSpawn(m_rule.spawns, std::move(spawnFx));
    Screens::Instance().CloseUpgradeWindow(m_area.Type());
  }
}

}  // namespace pebblor
