/*
 * Runs the one order that a world has at a time. A drawn order is Idle, an offer that is replaced
 * when its time runs out; accepting it makes it Doing, and it ends as Done when enough bricks came
 * or as OutTime when the clock got there first. Collecting the reward draws the next order. The
 * remaining time serves both the offer and the work, so its meaning depends on the state.
 */
#include "model/orders/OrderInfo.h"

#include <algorithm>
#include <array>

#include "framework/ToolMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/buildings/BuildingMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"

namespace pebblor {
namespace {

// The gentlest offer of a rarity.
struct Terms {
  int weight;
  int seconds;
  int diamonds;
  // The share of the forklifts' estimated rate that meets the target.
  float effort;
};

// The rarity, counted from Normal, is the index into the table, so the rows must keep the enum's
// order.
constexpr Terms TermsOf(OrderRarity rarity) {
  constexpr std::array kTerms{Terms{50, 360, 2, 0.33333334f}, Terms{50, 540, 9, 0.6666667f}, Terms{10, 840, 14, 1}};
  return kTerms[static_cast<int>(rarity) - static_cast<int>(OrderRarity::Normal)];
}

// Each step of haste pays one more diamond, and cuts the time limit by more than it cuts the work.
constexpr int kMaxHaste = 2;
constexpr int kHasteTimeCut = 60;
constexpr int kHasteWorkCut = 30;

constexpr int kOfferSeconds = 120;
constexpr int kSecondsPerMinute = 60;

// Clamped before the cast, as converting a float that an int cannot hold is undefined. Fractions
// are dropped.
int WholeCount(float value) { return static_cast<int>(std::clamp<float>(value, 0, kMaxCount)); }
// With a skill of 0.2, 14 becomes 16.8 and so 16.
int Raised(int value, float skill) { return WholeCount((1 + skill) * static_cast<float>(value)); }
// A target of 0, as drawn for a world without a machine, reads as no progress instead of dividing
// by zero.
float Fraction(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

OrderInfo::OrderInfo(int worldID)
    : m_worldID(worldID),
      m_state(Format("{0}_OrderState", worldID)),
      m_rarity(Clamped(Saved(Format("{0}_OrderRarity", worldID), OrderRarity::Normal), OrderRarity::Normal,
                       OrderRarity::Epic)),
      m_orderBuildingID(Format("{0}_OrderBuildingID", worldID)),
      m_targetReward(LoadCount(Format("{0}_OrderTargetReward", worldID))),
      m_curBrick(LoadCount(Format("{0}_OrderCurBrick", worldID))),
      m_target(LoadCount(Format("{0}_OrderTarget", worldID))),
      m_remainTime(LoadCount(Format("{0}_OrderRemainTime", worldID))),
      m_targetTime(LoadCount(Format("{0}_OrderTargetTime", worldID))) {
  // Has to come first, because both branches below may draw an order, which uses these skills.
  RefreshMgrSkillEffect();
  // A saved state outside the known ones starts afresh. Otherwise CheckTime settles an order that
  // was saved with no time left.
  if (State() < OrderState::Idle || State() > OrderState::OutTime) {
    RandomOrder();
  } else {
    CheckTime();
  }
}

float OrderInfo::GetProgress() const { return Fraction(m_curBrick, m_target); }
float OrderInfo::GetTimeProgress() const { return Fraction(m_remainTime, m_targetTime); }

void OrderInfo::AcceptOrder(int buildingID) {
  if (State() != OrderState::Idle) return;
  m_orderBuildingID = buildingID;
  m_state = OrderState::Doing;
  // Replaces what was left of the offer's time with the full time for the work.
  m_remainTime = TargetTime();
  Send::SendMsg(SendType::AcceptOrder);
}

void OrderInfo::AddBrick(int count) {
  if (State() != OrderState::Doing) return;
  m_curBrick = AddToCount(m_curBrick, count);
  // Bricks beyond the target are kept in the count. The state changes before the message, so
  // listeners already see the order as Done.
  if (CurBrick() >= Target()) m_state = OrderState::Done;
  Send::SendMsg(SendType::OrderValueChange);
}

void OrderInfo::GetReward() {
  if (State() != OrderState::Done) return;
  // Copied because RandomOrder overwrites it, and the message below must carry what was paid.
  const int reward = m_targetReward;
  CurrencyMgr::Instance().AddDiamond(reward);
  RandomOrder();
  Send::SendMsg(SendType::OrderComplete, reward);
  Send::SendMsg(SendType::MissionValueAdd, MissionType::CompleteOrder, 1., m_worldID);
}

// Target, time and reward share one draw of haste, so they fit together. At 3 bricks a second, a
// Normal order with a site share of 1 and no skills asks 360 bricks in 360 seconds for 2 diamonds;
// with haste 2 it asks 300 in 240 seconds for 4.
void OrderInfo::RandomOrder() {
  const MachineInfo* machine = MachineMgr::Instance().GetInfo(m_worldID);
  const float bricksPerSecond = machine ? machine->GetSecondBrick() : 0;
  BuildingGroup* town = BuildingMgr::Instance().GetGroup(m_worldID);
  const float siteShare = town ? town->CurSite().OrderShare() : 1;
  m_rarity = DrawRarity();
  const Terms terms = TermsOf(m_rarity);
  const int haste = ToolMgr::RangeWithMax(0, kMaxHaste);

  m_target = WholeCount(bricksPerSecond * terms.effort * siteShare *
                        static_cast<float>(terms.seconds - haste * kHasteWorkCut));
  m_targetTime = Raised(terms.seconds - haste * kHasteTimeCut, m_extensionSkill);
  m_targetReward = Raised(terms.diamonds + haste, m_rewardSkill);
  m_curBrick = 0;
  m_remainTime = kOfferSeconds;
  // State and figures are all in place before the message, so a listener never reads half of the
  // old order.
  m_state = OrderState::Idle;
  Send::SendMsg(SendType::RefreshOrder);
}

void OrderInfo::DiamondRandom() {
  if (CurrencyMgr::Instance().Diamond() < kRefreshCost) {
    Screens::Instance().ShowTip("Not much diamonds");
    return;
  }
  CurrencyMgr::Instance().AddDiamond(-kRefreshCost);
  RandomOrder();
}

void OrderInfo::AddMinute() {
  m_remainTime = AddToCount(m_remainTime, kAdRewardMin * kSecondsPerMinute);
  // Brings an order that ran out of time back to work, with the bricks it already had.
  m_state = OrderState::Doing;
  Send::SendMsg(SendType::OrderValueChange);
}

void OrderInfo::Update() {
  // The clock stands still once an order is Done or OutTime.
  if (State() != OrderState::Idle && State() != OrderState::Doing) return;
  if (!m_second.Tick()) return;
  // Not written to the save each second; SaveData does that.
  m_remainTime.SetUnsaved(AddToCount(m_remainTime, -1));
  CheckTime();
}

// New skills count from the next draw on, as the present order's time and reward are already
// fixed.
void OrderInfo::RefreshMgrSkillEffect() {
  const auto effect = [this](ManagerCardSkill skill) {
    return ManagerCardMgr::Instance().GetSkillEffect(m_worldID, ManagerCardType::Office, skill);
  };
  m_rewardSkill = effect(ManagerCardSkill::OrderReward);
  m_extensionSkill = effect(ManagerCardSkill::OrderExtension);
  m_epicSkill = effect(ManagerCardSkill::EpicOrder);
}

void OrderInfo::SaveData() const {
  m_curBrick.Save();
  m_remainTime.Save();
}

OrderRarity OrderInfo::DrawRarity() const {
  const int upToNormal = TermsOf(OrderRarity::Normal).weight;
  const int upToRarity = upToNormal + TermsOf(OrderRarity::Rarity).weight;
  // Without a skill, 1 to 50 is Normal, 51 to 100 Rarity and 101 to 110 Epic. An Epic skill of 0.5
  // raises the top to 115, so it takes a little from both other rarities.
  const int draw = ToolMgr::RangeWithMax(1, upToRarity + Raised(TermsOf(OrderRarity::Epic).weight, m_epicSkill));
  if (draw <= upToNormal) return OrderRarity::Normal;
  return draw <= upToRarity ? OrderRarity::Rarity : OrderRarity::Epic;
}

// Done and OutTime pass through unchanged, so running out is announced once. An expired offer is
// replaced by one with fresh time.
void OrderInfo::CheckTime() {
  if (RemainTime() > 0) return;
  if (State() == OrderState::Idle) {
    RandomOrder();
  } else if (State() == OrderState::Doing) {
    m_state = OrderState::OutTime;
    Send::SendMsg(SendType::OrderOutTime);
  }
}

}  // namespace pebblor
