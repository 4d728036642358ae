/*
 * Fills a view's labels and pictures from a mission, which it only reads. Gold figures go through
 * ACNum and other figures through ACCount, for targets and rewards alike. Where a mission has no
 * icon, or a reward is neither coins nor diamonds, the view keeps the picture or text it had.
 */
#include "framework/AcNumMgr.h"
#include "framework/Util.h"
#include "model/missions/MissionMgr.h"
#include "model/worlds/VehicleWord.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

std::string MissionMgr::FigureText(const MissionInfo& info, double figure) {
  const bool isGold = info.Type() == MissionType::EarnCash || info.Type() == MissionType::SpendCash;
  return isGold ? AcNumMgr::ACNum(figure) : AcNumMgr::ACCount(figure);
}

void MissionMgr::SetDesc(Text& text, const MissionInfo& info) {
  const MissionType type = info.Type();
  const std::string target = FigureText(info, info.TargetValue());
  // These two texts take the vehicle word as their first argument and the target as their second.
  if (type == MissionType::TruckCount || type == MissionType::TruckSpeed) {
    Util::SetText(&text, info.GetDesc(), CapitalVehicleWord(), target);
  } else {
    Util::SetText(&text, info.GetDesc(), target);
  }
}

void MissionMgr::SetIcon(Image& image, const MissionInfo& info) {
  const std::string_view icon = info.GetIconStr();
  if (!icon.empty()) Util::SetSprite(&image, icon);
  // A world's own vehicles are drawn facing the other way.
  const bool mirrored = icon.find("World") != std::string_view::npos;
  // Set on each call, so that a reused image does not keep the mirroring of an earlier mission.
  image.GetNode().SetLocalScale(Vec3(mirrored ? -1 : 1, 1, 1));
}

void MissionMgr::SetRewardIcon(Image& image, RewardType type) {
  if (type == RewardType::Diamond) Util::SetSprite(&image, "diamond_13");
  if (type == RewardType::Coin) Util::SetSprite(&image, "coin_02");
}

void MissionMgr::SetRewardValue(Text& text, const MissionInfo& info) {
  if (info.GetRewardType() == RewardType::Coin) text.SetText(AcNumMgr::ACNum(info.GetReward()));
  if (info.GetRewardType() == RewardType::Diamond) {
    text.SetText(AcNumMgr::ACCount(info.GetReward()));
  }
}

}  // namespace pebblor
