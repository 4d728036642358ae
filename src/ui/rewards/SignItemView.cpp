/*
 * Draws one sign-in day on an existing node and starts its collecting effect. SetData keeps the
 * pointer it is given, and PlayCollectEffect later reads the reward type through it, so the
 * SignInfo must outlive that use or be replaced by another SetData. The effect is for show and
 * pays nothing.
 */
#include "ui/rewards/SignItemView.h"

#include "framework/Util.h"
#include "model/chests/RefChest.h"
#include "model/signin/SignMgr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

namespace {

constexpr Color kTodayColor = Color::Rgb(0xFFC351);
constexpr Color kOtherDayColor = Color::Rgb(0x9440FF);
constexpr int kRewardIcons = 20;

std::string_view RewardIcon(const RefSign& day) {
  if (day.rewardType == RewardType::Coin) return "coin_pile";
  // For a chest, rewardNum is a rarity and not an amount: it picks the row whose icon is shown. If
  // no row matches, the diamond icon below is used.
  if (day.rewardType == RewardType::Chest) {
    for (const RefChest& chest : RefChest::Rows()) {
      if (chest.chestRarity == static_cast<ChestRarity>(day.rewardNum)) return chest.iconStr;
    }
  }
  return "diamond_15";
}

}  // namespace

SignItemView::SignItemView(Node& signGo) : m_signGo(&signGo) {
  Util::Bind(signGo, m_imgGet, "Icon_sign");
  Util::Bind(signGo, m_imgMask, "mask");
  Util::Bind(signGo, m_imgIcon, "Icon_cash");
  Util::Bind(signGo, m_txtDay, "top/Text");
  Util::Bind(signGo, m_txtReward, "Text");
}

void SignItemView::SetData(const SignInfo* signInfo) {
  m_signInfo = signInfo;
  m_signGo->SetActive(signInfo != nullptr);
  if (!signInfo) return;

  const RefSign& day = *signInfo->refSign;
  m_signGo->GetComponent<Image>()->SetColor(signInfo->signState == SignState::CanSign ? kTodayColor : kOtherDayColor);
  m_imgGet->SetActive(signInfo->signState == SignState::Signed);
  m_imgMask->SetActive(signInfo->signState == SignState::Signed);
  Util::SetSprite(m_imgIcon, RewardIcon(day));
  m_txtReward->SetText(FormatNumber(day.rewardNum));
  // A chest's number is its rarity, so it is kept from view.
  m_txtReward->GetNode().SetActive(day.rewardType != RewardType::Chest);
  Util::SetText(m_txtDay, "Day {0}", day.day);
}

void SignItemView::PlayCollectEffect() const {
  if (!m_signInfo) return;
  const RewardType type = m_signInfo->refSign->rewardType;
  // A chest matches neither line, so nothing flies for it.
  if (type == RewardType::Coin) FlyToWallet(CurrencyType::Cash, *m_signGo, kRewardIcons);
  if (type == RewardType::Diamond) FlyToWallet(CurrencyType::Diamond, *m_signGo, kRewardIcons);
}

}  // namespace pebblor
