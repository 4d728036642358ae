/*
 * Holds the progress display and the paying out that the mission views share. Both claims read the
 * reward before they complete anything, because completing moves the missions on.
 */
#include "ui/missions/MissionClaims.h"

#include "model/missions/MissionMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

void ShowMissionProgress(const MissionInfo& mission, Image& fill, Text& label) {
  fill.SetFillAmount(mission.GetPercent());
  label.SetText(Format("{0}/{1}", MissionMgr::FigureText(mission, mission.CurValue()),
                       MissionMgr::FigureText(mission, mission.TargetValue())));
}

void ClaimMission(MissionInfo& mission, const Node& from) {
  PlayCollectSound();
  if (mission.GetRewardType() == RewardType::Coin) {
    // Coins fly as a fixed number of icons whatever the sum, while diamonds below pass on the
    // reward itself.
    FlyToWallet(CurrencyType::Cash, from, kCoinIcons);
  } else {
    FlyToWallet(CurrencyType::Diamond, from, ToInt(mission.GetReward()));
  }
  mission.CompleteMission();
}

int GroupBonus() {
  const MissionGroup* group = MissionMgr::Instance().GetGroup(WorldMgr::Instance().CurWorldID());
  // A world without a mission group has a bonus of 0.
  return group ? group->TotalReward() : 0;
}

void ClaimGroupBonus(int multiplier, const Node& from) {
  MissionMgr& missions = MissionMgr::Instance();
  if (!missions.IsCurMissionAllComplete()) return;
  // GroupBonus reads the current group, so this must come before the call that brings on the next
  // one. A bonus of 10 with a multiplier of 2 pays 20.
  CollectDiamonds(GroupBonus() * multiplier, from);
  missions.CurMissionAllComplete();
}

}  // namespace pebblor
