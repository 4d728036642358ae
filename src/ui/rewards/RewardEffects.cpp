/*
 * Shared sound, icon, text and advert helpers for the reward windows; of these, CollectDiamonds
 * alone changes a balance itself.
 */
#include "ui/rewards/RewardEffects.h"

#include "framework/SoundMgr.h"
#include "framework/Util.h"
#include "framework/bus/Send.h"
#include "framework/tables/RefLanguage.h"
#include "model/ads/QelAdMgr.h"
#include "model/currency/CurrencyMgr.h"

namespace pebblor {

void FlyToWallet(CurrencyType type, const Node& from, int icons) {
  Send::SendMsg(SendType::ShowFlyCoin, type, from.Position(), icons);
}

void PlayCollectSound() { SoundMgr::Instance().PlaySound("coinGet"); }

void CollectDiamonds(int count, const Node& from) {
  PlayCollectSound();
  CurrencyMgr::Instance().AddDiamond(count);
  // One icon per diamond: a count of 5 sends 5.
  FlyToWallet(CurrencyType::Diamond, from, count);
}

Action AfterAdvert(std::string placement, Action reward) {
  // The action owns its placement and reward, so a button can keep it and run it at every tap.
  return [placement = std::move(placement), reward = std::move(reward)] {
    QelAdMgr::Instance().ShowRewardAD(placement, reward);
  };
}

std::string Highlighted(std::string_view text) { return Format("<color=#06D900>{0}</color>", text); }

void SetFreeIncomeDesc(Text* label) {
  // The word is translated by itself, then put in green into the sentence.
  Util::SetText(label, "Get an extra {0} income", Highlighted(RefLanguage::GetValue("Free")));
}

}  // namespace pebblor
