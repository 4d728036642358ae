/*
 * Buys and opens chests and draws what is in them. A chest's rarity picks a rule, one of the
 * rule's two sets decides the cards, and SharePieces splits the pieces among them. GetRewardList
 * adds the cash, GrantRewards pays everything out, and OpenChest then passes the same list to the
 * window and to ChestMgr, which keeps it for a restart.
 */
#include "model/chests/ChestInfo.h"

#include <algorithm>
#include <array>

#include "framework/ToolMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/chests/ChestMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionTypes.h"
#include "platform/core/Random.h"

namespace pebblor {
namespace {

constexpr double kSecondsPerMinute = 60;
// In percent: of a new manager in the free manager chest, and of each step up in rarity after that.
constexpr int kLuckyChance = 10;

// What a chest holds: one of two equally likely sets of cards, each card with its share of the pieces give or take
// `spread`.
struct ChestRule {
  ChestRarity chest;
  std::array<std::array<CardDraw, 2>, 2> sets;
  int spread;
};

using enum ManagerCardRarity;
// The rarer draw stands first in each set. FreeMgr has no rule here, which is how DrawCards knows
// to draw a single card for it.
constexpr std::array<ChestRule, 4> kChestRules{{
    {ChestRarity::Free, {{{{{Rare, 0}, {Common, 2}}}, {{{Rare, 1}, {Common, 1}}}}}, 2},
    {ChestRarity::Rare, {{{{{Rare, 1}, {Common, 1}}}, {{{Rare, 2}, {Common, 0}}}}}, 3},
    {ChestRarity::Epic, {{{{{Epic, 1}, {Rare, 2}}}, {{{Epic, 2}, {Rare, 1}}}}}, 5},
    {ChestRarity::Legendary, {{{{{Epic, 5}, {Rare, 2}}}, {{{Epic, 6}, {Rare, 1}}}}}, 10},
}};

bool IsLucky() { return ToolMgr::RangeWithMax(1, 100) <= kLuckyChance; }

const ManagerCardInfo* AnyOf(const std::vector<ManagerCardInfo*>& cards) {
  return cards.empty() ? nullptr : cards[Random::Range(0, static_cast<int>(cards.size()))];
}

const ManagerCardInfo* AnyLockedCard(ManagerCardRarity rarity) {
  std::vector<ManagerCardInfo*> cards = ManagerCardMgr::Instance().GetUnlockList(false);
  std::erase_if(cards, [rarity](const ManagerCardInfo* card) { return card->RefCard().rarity != rarity; });
  return AnyOf(cards);
}

// One roll in ten tries for a new card, and a locked common card goes first. When no common card
// is locked, a second roll must succeed too, and a third picks the rarity: 0.1 percent of chests
// then try for an Epic card and 0.9 percent for a Rare one. Null means that no new card came out.
const ManagerCardInfo* TryDrawNewCard() {
  if (!IsLucky()) return nullptr;
  if (const ManagerCardInfo* common = AnyLockedCard(Common)) return common;
  return IsLucky() ? AnyLockedCard(IsLucky() ? Epic : Rare) : nullptr;
}

int DrawFreeMgrCard() {
  ManagerCardMgr& cards = ManagerCardMgr::Instance();
  // The tutorial's chest holds a fixed card. The same card is the fallback below when there is no
  // new card and none is unlocked.
  if (cards.TutorialType() == MgrTutorialType::FreeMgrChest) return ManagerCardMgr::kTutorialMgrCardID;
  const ManagerCardInfo* card = TryDrawNewCard();
  if (!card) card = AnyOf(cards.GetUnlockList(true));
  return card ? card->RefCard().index : ManagerCardMgr::kTutorialMgrCardID;
}

// The last card takes what is left, so the lines add up to cardCount. With 20 pieces, 3 cards and
// a spread of 2, the share is 6: the first two cards get 4 to 8 each and the last gets the
// remaining 4 to 12. The last card is recognised by its id, so the ids must be distinct, or an
// earlier twin would take everything left.
std::vector<ChestRewardData> SharePieces(const RefChest& chest, const std::vector<int>& cardIDs, int spread) {
  const int share = chest.mgrCount == 0 ? 0 : chest.cardCount / chest.mgrCount;
  int left = chest.cardCount;
  std::vector<ChestRewardData> lines;
  for (const int id : cardIDs) {
    const int pieces = id == cardIDs.back() ? left : share + ToolMgr::RangeWithMax(-spread, spread);
    left -= pieces;
    lines.push_back({ChestRewardType::Manager, id, static_cast<double>(pieces)});
  }
  return lines;
}

std::vector<ChestRewardData> DrawCards(const RefChest& chest) {
  const auto rule = std::ranges::find(kChestRules, chest.chestRarity, &ChestRule::chest);
  // The single card is also the last one, so it gets all the pieces.
  if (rule == kChestRules.end()) return SharePieces(chest, {DrawFreeMgrCard()}, 0);
  const auto& set = rule->sets[ToolMgr::RangeWithMax(0, 1)];
  return SharePieces(chest, ManagerCardMgr::Instance().GetChestManagerCardList(set), rule->spread);
}

}  // namespace

ChestInfo::ChestInfo(const RefChest& refChest)
    : m_refChest(&refChest), m_chestCount(LoadCount(Format("{0}_ChestCount", refChest.index))) {}

void ChestInfo::AddChest() { m_chestCount = AddToCount(m_chestCount, 1); }

bool ChestInfo::CanBuy() const { return CurrencyMgr::Instance().Diamond() >= Ref().baseCost; }

void ChestInfo::BuyChest() {
  // The wallet takes any payment, so the balance has to be tested before the diamonds are taken.
  if (!CanBuy()) return;
  CurrencyMgr::Instance().AddDiamond(-Ref().baseCost);
  AddChest();
}

void ChestInfo::OpenChest(bool isFree) {
  if (!isFree) {
    if (ChestCount() <= 0) return;
    m_chestCount -= 1;
  }
  std::vector<ChestRewardData> rewards = GetRewardList();
  // Comes before the window and the kept text, because it fills in lastLv and lastPiece, which
  // both of them need.
  GrantRewards(rewards);
  Screens::Instance().OpenChestWindow(Ref(), rewards, ChestShowing::First);
  ChestMgr::Instance().KeepShownChest(Ref(), rewards);
  Send::SendMsg(SendType::MissionValueAdd, MissionType::OpenChest, 1.0, 0);

  ManagerCardMgr& cards = ManagerCardMgr::Instance();
  // The tutorial moves on after the draw. DrawFreeMgrCard reads the same step, so moving on
  // earlier would replace the fixed card with a random one.
  if (Ref().chestRarity == ChestRarity::FreeMgr && cards.TutorialType() == MgrTutorialType::FreeMgrChest) {
    cards.SetTutorial(MgrTutorialType::HireMgr, true);
  }
}

void ChestInfo::GrantRewards(std::vector<ChestRewardData>& rewards) {
  for (ChestRewardData& reward : rewards) {
    if (reward.rewardType == ChestRewardType::Cash) {
      CurrencyMgr::Instance().AddCoin(reward.rewardCount);
    } else if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(reward.rewardID)) {
      // Must be read before AddPiece, which changes what the card holds. A line whose card is not
      // found grants nothing.
      reward.lastLv = card->Lv();
      reward.lastPiece = card->Piece();
      card->AddPiece(static_cast<int>(reward.rewardCount));
    }
  }
}

std::vector<ChestRewardData> ChestInfo::GetRewardList() const {
  std::vector<ChestRewardData> rewards = DrawCards(Ref());
  if (const double gold = GetCashReward(); gold > 0) rewards.push_back({ChestRewardType::Cash, 0, gold});
  return rewards;
}

double ChestInfo::GetCashReward() const {
  // An income of 5 a second and a cashRewardTime of 10 minutes give 5 * 10 * 60 = 3000 gold.
  return MachineMgr::Instance().GetSecondIncome() * Ref().cashRewardTime * kSecondsPerMinute;
}

}  // namespace pebblor
