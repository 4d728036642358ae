/*
 * Turns the ranked wishes into presses. Choose picks from a fresh list, Spend sends a level to
 * BuyLevels and anything else to the Buy overload for its kind, and the general Buy notes those
 * that report success. BuyLevels stays in one window and asks Choose again after each purchase,
 * since prices, gold and ranking may all have moved. RaiseTier works apart from the wishes.
 */
#include "drive/player/Shopper.h"

#include <nlohmann/json.hpp>

#include "drive/player/Diary.h"
#include "drive/player/Navigator.h"
#include "model/areas/StatRule.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/buildings/BuildingInfo.h"
#include "model/currency/CurrencyMgr.h"
#include "model/research/ResearchGroup.h"
#include "model/worlds/WorldMgr.h"
#include "platform/base/Format.h"

namespace pebblor {
namespace {

// Of the price of what is being saved for.
constexpr double kSmallChangeShare = 0.02;

// Null both for no wish and for a wish of another kind, so callers need only one test.
const BaseDataInfo* LevelIn(const std::optional<Wish>& wish) {
  const auto* record = wish ? std::get_if<const BaseDataInfo*>(&wish->item) : nullptr;
  return record ? *record : nullptr;
}

}  // namespace

std::optional<Wish> Shopper::Choose() const {
  const std::vector<Wish> wishes = ListWishes(m_gauge.Bottleneck());
  const double gold = CurrencyMgr::Instance().GetCoin();
  for (const Wish& wish : wishes) {
    // The list comes sorted, so its front is what is being saved for. If that costs 10000, other
    // wishes are bought up to a cost of 200. With an empty list the loop does not run, and front()
    // is not touched.
    const bool wanted = &wish == &wishes.front() || wish.cost <= wishes.front().cost * kSmallChangeShare;
    if (wanted && wish.cost <= gold) return wish;
  }
  return std::nullopt;
}

void Shopper::Spend() {
  const std::optional<Wish> wish = Choose();
  if (const BaseDataInfo* record = LevelIn(wish)) {
    BuyLevels(record->Area().Type());
  } else if (wish) {
    Buy(*wish);
  }
}

void Shopper::RaiseTier() {
  for (const AreaType type : {AreaType::Machine, AreaType::Sand, AreaType::Office, AreaType::AutoArea}) {
    const AreaInfo& area = *BaseAreaMgr::Of(type).CurInfo();
    if (!area.CanUpgradeArea()) continue;
    if (m_navigator.OpenUpgradeWindow(type) && m_navigator.Press("AreaLv/btnUpgrade")) {
      // The tier is read after the press, so that it can already be the new one.
      m_diary.Note("claim", Format("{0} tier {1}", EnumName(type), area.AreaLv()));
    }
    return;
  }
}

// A new vehicle closes the window, which ends the visit.
void Shopper::BuyLevels(AreaType area) {
  if (!m_navigator.OpenUpgradeWindow(area)) return;
  for (auto wish = Choose(); wish && LevelIn(wish) && LevelIn(wish)->Area().Type() == area; wish = Choose()) {
    // Also stops on a failed purchase, as Choose could offer the same wish again and again.
    if (!Buy(*wish) || RuleOf(LevelIn(wish)->Stat()).spawns != StageTarget::None) return;
  }
}

bool Shopper::Buy(const Wish& wish) {
  // The item holds a pointer; dereferencing it picks the overload for its type.
  const bool bought = std::visit([this](const auto* item) { return Buy(*item); }, wish.item);
  if (bought) m_diary.Note("buy", wish.name, {{"gold", std::llround(wish.cost)}});
  return bought;
}

bool Shopper::Buy(const BaseDataInfo& record) {
  const auto records = record.Area().Records();
  // The row in the window is the place of the stat among the area's records, counted from 1 in the
  // path.
  const auto row = std::ranges::find(records, record.Stat(), &BaseDataInfo::Stat) - records.begin();
  const int level = record.Lv();
  m_navigator.Press(Format("Box_Upgrade/list/Up01#{0}/Btn_upgrade", static_cast<int>(row) + 1));
  // Success is read from the level, not from the press.
  return record.Lv() > level;
}

bool Shopper::Buy(const ResearchInfo& research) {
  const RefResearch& row = research.Ref();
  const std::vector<ResearchInfo*> step = research.Group().GetAreaGroup(row.researchArea)->GetInfoList(row.step);
  const auto place = static_cast<int>(std::ranges::find(step, &research) - step.begin()) + 1;
  // Each press leads to the place of the next control, so the order is fixed: tree, area, step,
  // button.
  return m_navigator.Press("Btn_study") &&
         m_navigator.Press(Format("Win_ResearchWindow/Root/bg/{0}", EnumName(row.researchArea))) &&
         m_navigator.Press(Format("Box_Study01/List/Step#{0}/*#{1}", row.step, place)) &&
         m_navigator.Press("Btn_Research");
}

bool Shopper::Buy(const BuildingInfo& site) {
  return m_navigator.PressInScene("UI/Unlock/Canvas/Image/Btn") && site.IsUnlock();
}

bool Shopper::Buy(const AutoAreaInfo& rig) {
  return m_navigator.PressInScene("Box/Unlock/Canvas/Image/Btn") && rig.IsUnlock();
}

bool Shopper::Buy(const WorldInfo& world) {
  return m_navigator.Press("Btn_map") && m_navigator.Press(Format("World_{0}/Btn_money", world.Ref().index));
}

}  // namespace pebblor
