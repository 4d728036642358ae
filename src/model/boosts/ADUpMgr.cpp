/*
 * Runs the advert offers, the flying reward and the total speed-up on separate clocks, all of
 * which stand still during the base tutorial. A flying reward waits, is shown, and ends in
 * CollectFlyReward, which starts the next wait with the other kind. For an aircraft,
 * CountFlyReward must come before that, as it sets the sum to be paid. CountSpeedMul joins the
 * running boosts into one multiplier for a vehicle.
 */
#include "model/boosts/ADUpMgr.h"

#include <algorithm>

#include "framework/ToolMgr.h"
#include "framework/bus/Send.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "services/SDKBundle.h"

namespace pebblor {
namespace {

constexpr float kClickMul = 2;
constexpr float kBaseSpeedUpMul = 2;
// Seconds.
constexpr float kMaxSpeedUpTime = 120;
constexpr float kMaxShowFlyTime = 60;
constexpr float kFlyRewardLifetime = 60;
// The aircraft's gold, in seconds of income.
constexpr int kFlyIncomeTime = 300;
constexpr int kFlyIncomeSpread = 5;

// A skill effect of 0.5 makes a tap worth 1.5 * 2 = 3; without an office it is worth 2.
float ClickMul() {
  const OfficeInfo* office = OfficeMgr::Instance().CurInfo();
  return (1 + (office ? office->GetMgrSkillEffect(ManagerCardSkill::ClickEfficient) : 0)) * kClickMul;
}

}  // namespace

void ADUpMgr::Init() {
  // GetInfo hands out pointers into this list, so it must not grow once they are in use.
  for (const auto& type : kEnumerators<ADUpType>) m_infoList.emplace_back(type.value);
}

void ADUpMgr::m_Update() {
  // Fills the wait rather than showing the reward, so it still comes through UpdateFlyReward and
  // not before the tutorial ends.
  if (Input::KeyPressed('f') && SDKBundle::IsEnableDevMode()) m_curShowFlyTime = kMaxShowFlyTime;
  if (TutorialMgr::InBaseTutorial()) return;
  for (ADUpInfo& info : m_infoList) info.m_Update();
  UpdateFlyReward();
  UpdateTotalSpeedUp();
}

ADUpInfo* ADUpMgr::GetInfo(ADUpType type) {
  const auto found = std::ranges::find(m_infoList, type, &ADUpInfo::Type);
  return found == m_infoList.end() ? nullptr : &*found;
}

float ADUpMgr::CountSpeedMul(ADUpType type, bool isClick, bool adSpeedUp, bool& isSpeedUp) {
  isSpeedUp = isClick || adSpeedUp || m_inTotalSpeedUp;
  // The two boosts add up, and either replaces a tap's.
  const ADUpInfo* offer = adSpeedUp ? GetInfo(type) : nullptr;
  // An offer at 4 with the total speed-up gives 4 + 2 = 6, and the total speed-up alone gives 2,
  // tapped or not.
  const float boosts = (offer ? offer->CurMul() : 0) + (m_inTotalSpeedUp ? kBaseSpeedUpMul : 0);
  if (boosts > 0) return boosts;
  return isClick ? ClickMul() : 1;
}

double ADUpMgr::DrawFlyReward() {
  // The draw moves the 300 seconds by at most 5 either way, so an income of 10 a second pays about
  // 3000.
  const int seconds = kFlyIncomeTime + ToolMgr::RangeWithMax(-kFlyIncomeSpread, kFlyIncomeSpread);
  return MachineMgr::Instance().GetSecondIncome() * seconds;
}

double ADUpMgr::CountFlyReward() {
  m_flyReward = DrawFlyReward();
  return m_flyReward;
}

void ADUpMgr::CollectFlyReward(bool collect) {
  // Read before the kind is swapped below, because the last step still needs the kind that has
  // just ended.
  const bool isAircraft = m_curFlyType == FlyRewardType::Aircraft;
  if (collect && isAircraft) CurrencyMgr::Instance().AddCoin(m_flyReward);
  if (collect && !isAircraft) SetTotalSpeedUp(true);
  m_curShowFlyTime = 0;
  m_showFly = false;
  // The kinds take turns even when the reward is turned down.
  m_curFlyType = isAircraft ? FlyRewardType::SpeedUp : FlyRewardType::Aircraft;
  if (isAircraft) Send::SendMsg(SendType::HideAircraft);
}

float ADUpMgr::TotalSpeedUpMul() const { return m_inTotalSpeedUp ? kBaseSpeedUpMul : 1; }

// The clock is at 0 while nothing runs, which gives the full 120, so InTotalSpeedUp has to be
// asked as well.
int ADUpMgr::GetTotalSpeedUpTimeSpan() const { return ToInt(kMaxSpeedUpTime - m_curSpeedUpTime); }

void ADUpMgr::UpdateFlyReward() {
  // The next wait does not begin while a reward is out.
  if (m_showFly) return;
  m_curShowFlyTime += Time::Delta();
  if (m_curShowFlyTime < kMaxShowFlyTime) return;
  m_curShowFlyTime = 0;
  m_showFly = true;
  if (m_curFlyType == FlyRewardType::Aircraft) {
    Send::SendMsg(SendType::ShowAircraft);
  } else {
    // The lifetime is only passed on to listeners; no clock here counts it.
    Send::SendMsg(SendType::ShowFlyReward, m_curFlyType, kFlyRewardLifetime);
  }
}

void ADUpMgr::UpdateTotalSpeedUp() {
  if (!m_inTotalSpeedUp) return;
  m_curSpeedUpTime += Time::Delta();
  if (m_curSpeedUpTime >= kMaxSpeedUpTime) SetTotalSpeedUp(false);
}

// Starting and stopping both reset the clock, so a grant during a running speed-up starts 120 s
// afresh instead of adding to it. Both send the same message, and listeners tell them apart by
// InTotalSpeedUp.
void ADUpMgr::SetTotalSpeedUp(bool running) {
  m_inTotalSpeedUp = running;
  m_curSpeedUpTime = 0;
  Send::SendMsg(SendType::TotalSpeedUp);
}

}  // namespace pebblor
