/*
 * Alternates between watching and doing chores until the time is up. Each round updates the gauge,
 * writes a report when one is due, and goes through a fixed list of chores that read the model and
 * act through the navigator, the shopper and the recruiter. BackToHud stands before each chore: it
 * closes what the last one left open, so a chore may simply return halfway, and it skips the rest
 * once m_endTime has passed. The gauge feeds both the shopper's choice and the decision to accept
 * an order.
 */
#include "drive/player/Player.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "drive/GameRun.h"
#include "drive/player/Diary.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/buildings/BuildingInfo.h"
#include "model/currency/CurrencyMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/research/ResearchMgr.h"
#include "model/shop/ShopMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/base/Format.h"
#include "platform/core/Time.h"

namespace pebblor {
namespace {

// Seconds between two rounds of chores, and between two reports in the diary.
constexpr double kRestTime = 2;
constexpr double kReportTime = 10;
// The site is further away than the trains, so an order gets about this share of the usual deliveries.
constexpr double kSiteRateShare = 0.8;
// Of an order's time.
constexpr float kFirstDeliveriesShare = 0.15f;

// Normal orders pass at any rate. For the others the expected deliveries must cover the target: 5
// bricks a second over 300 seconds count as 5 * 0.8 * 300 = 1200, so a target of 1500 is out of
// reach.
bool IsWithinReach(const OrderInfo& order, const ChainGauge& gauge) {
  return order.Rarity() == OrderRarity::Normal ||
         gauge.BricksPerSecond() * kSiteRateShare * order.TargetTime() >= order.Target();
}

// Compares the share delivered with the share of time used. With 0.7 of the time left, 0.3 is
// used, so an order at 0.25 is behind. Until more than 0.15 is used, no order counts as behind,
// even with nothing delivered.
bool IsBehind(const OrderInfo& order) {
  const float timeUsed = 1 - order.GetTimeProgress();
  return timeUsed > kFirstDeliveriesShare && order.GetProgress() < timeUsed;
}

std::string NameOf(const OrderInfo& order) {
  constexpr std::string_view kRarities[] = {"Normal", "Rare", "Epic"};
  // The table starts at Normal, so Rare and Epic have to follow it directly in the enum.
  return Format("{0} order", kRarities[static_cast<int>(order.Rarity()) - static_cast<int>(OrderRarity::Normal)]);
}

}  // namespace

Player::Player(GameRun& run, Hand& hand, Diary& diary) : m_run(run), m_diary(diary), m_navigator(run, hand, diary) {}

void Player::Play(double seconds) {
  m_endTime = Time::UnscaledNow() + seconds;
  while (BackToHud()) {
    Watch();
    DoChores();
    // With 0.5 seconds left it waits 0.5 and not 2; the extra frame carries the clock past the
    // end, so that the loop stops.
    if (BackToHud()) m_run.Wait(std::min(kRestTime, m_endTime - Time::UnscaledNow()) + m_run.FrameTime());
  }
}

void Player::DoChores() {
  const std::function<void()> chores[] = {
      [this] { MoveOn(); },
      [this] { ClaimMission(); },
      [this] { ClaimResearch(); },
      [this] { TendOrder(); },
      [this] { m_shopper.RaiseTier(); },
      [this] { m_shopper.Spend(); },
      [this] { BuyMiningFactory(); },
      [this] { m_recruiter.OpenGiftChest(); },
      [this] { m_recruiter.BuyChest(); },
      [this] { m_recruiter.OpenOwnedChest(); },
      [this] { m_recruiter.Hire(); },
      [this] { WorkOnMissions(); },
  };
  for (const auto& chore : chores) {
    if (BackToHud()) chore();
  }
}

// False when the time is up.
bool Player::BackToHud() {
  while (Time::UnscaledNow() < m_endTime) {
    if (Navigator::IsClear()) return true;
    m_navigator.StepBack();
  }
  return false;
}

void Player::Watch() {
  m_gauge.Update();
  // m_nextReportTime starts at 0, so the first round reports at once.
  if (Time::UnscaledNow() < m_nextReportTime) return;
  m_nextReportTime = Time::UnscaledNow() + kReportTime;
  const CurrencyMgr& wallet = CurrencyMgr::Instance();
  // True if the gold covers any wish, even one the shopper passes over: with 600 gold, a first
  // wish of 1000 and another of 500, this is true although nothing gets bought.
  const bool canBuy = std::ranges::any_of(ListWishes(m_gauge.Bottleneck()),
                                          [&](const Wish& wish) { return wish.cost <= wallet.GetCoin(); });
  m_diary.Note("report", EnumName(m_gauge.Bottleneck()),
               {{"gold", std::llround(wallet.GetCoin())},
                {"diamonds", std::llround(wallet.Diamond())},
                {"bricks_per_minute", std::lround(m_gauge.BricksPerSecond() * 60)},
                {"can_buy", canBuy}});
}

void Player::ClaimMission() {
  MissionMgr& missions = MissionMgr::Instance();
  const MissionInfo* mission = missions.GetCurMission();
  if (mission ? !mission->CanComplete() : !missions.IsCurMissionAllComplete()) return;
  // Built before the press, which may bring up another mission.
  const std::string name =
      mission ? Format("Mission {0} {1}", EnumName(mission->Type()), mission->TargetValue()) : "Missions";
  if (m_navigator.Press("BtnAchievement/panel")) m_diary.Note("claim", name);
}

// The other kinds come about by themselves, or weigh on what is bought.
void Player::WorkOnMissions() {
  // The first unfinished mission that can be acted on ends the search, so one call serves one
  // mission at most.
  for (const MissionInfo* mission : MissionMgr::Instance().GetInfoList()) {
    if (mission->CurValue() >= mission->TargetValue()) continue;
    if (mission->Type() == MissionType::ClickAcc) return m_navigator.TapForklifts();
    if (mission->Type() == MissionType::UseTimeAcc &&
        ShopMgr::Instance().GetTypeList(ItemType::TimeWarp).at(0)->CanUnLock()) {
      if (m_navigator.Press("BtnShop/Shop") && m_navigator.Press("item#1/BG/btnBuy")) m_diary.Note("buy", "Time warp");
      return;
    }
  }
}

void Player::TendOrder() {
  const OrderInfo& order = *OrderMgr::Instance().CurOrder();
  const BuildingInfo* site = CurSite();
  if (!site) return;
  // `order` refers to the live order, so its state is read afresh once the sign has been pressed.
  // Returning early leaves the window for BackToHud to close.
  const auto answer = [&](std::string_view sign, std::string_view button, std::string_view kind) {
    if (!m_navigator.PressInScene(sign)) return;
    // An offer may have been replaced on the way there.
    if (order.State() == OrderState::Idle && !IsWithinReach(order, m_gauge)) return;
    const std::string name = NameOf(order);
    // Taken down before the button is pressed, since the press may change the order they are read
    // from.
    const nlohmann::ordered_json details{{"site", site->Index() + 1},
                                         {"bricks", order.CurBrick()},
                                         {"target", order.Target()},
                                         {"left", order.RemainTime()}};
    if (m_navigator.Press(button)) m_diary.Note(kind, name, details);
  };
  if (order.State() == OrderState::Done) {
    answer("DoOrder/Btn_Finish", "Btn_Reward", "claim");
  } else if (order.State() == OrderState::OutTime) {
    answer("DoOrder/Btn_Notime", "layout/Btn_Refresh", "fail");
  } else if (order.State() == OrderState::Idle && IsWithinReach(order, m_gauge)) {
    answer("No_bld/Canvas/bg/btn", "Btn_Accept", "accept");
  } else if (order.State() == OrderState::Doing && IsBehind(order)) {
    m_navigator.TapForklifts();
  }
}

// Opening the tree claims it.
void Player::ClaimResearch() {
  const ResearchInfo* research = ResearchMgr::Instance().GetGroup(WorldMgr::Instance().CurWorldID())->CurResearch();
  if (research && research->State() == ResearchState::ResearchComplete && m_navigator.Press("Btn_study")) {
    m_diary.Note("claim", Format("Research {0}", research->Ref().index));
  }
}

void Player::BuyMiningFactory() {
  const MiningFactoryInfo& factory = *MiningFactoryMgr::Instance().CurInfo();
  if (factory.IsUnlock() || !factory.CanUnlock()) return;
  // The press alone is not enough for a note; the factory must be unlocked afterwards.
  if (m_navigator.PressInScene("Lock/Canvas/Image/Btn") && factory.IsUnlock()) m_diary.Note("buy", "MiningFactory");
}

void Player::MoveOn() {
  WorldMgr& worlds = WorldMgr::Instance();
  // Walks from the end of the list, so if that is in rising order, a player in world 1 with 2 and
  // 3 unlocked goes straight to 3.
  for (const WorldInfo& world : worlds.WorldList() | std::views::reverse) {
    const int worldID = world.Ref().index;
    if (worldID <= worlds.CurWorldID() || !world.IsUnlock()) continue;
    if (m_navigator.Press("Btn_map")) m_navigator.Press(Format("World_{0}/Btn_go", worldID));
    return;
  }
}

}  // namespace pebblor
