/*
 * Fills one reward's icon, portrait and amount, either as cash or as pieces of a manager card; the
 * constructor's paths let different layouts share it.
 */
#include "ui/rewards/ChestRewardView.h"

#include "framework/AcNumMgr.h"
#include "framework/Util.h"
#include "model/chests/ChestTypes.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

ChestRewardView::ChestRewardView(const Node& go, std::string_view rewardIcon, std::string_view amount)
    : m_portrait(go, "iconBG"), m_imgRewardIcon(&go.Get<Image>(rewardIcon)), m_txtReward(&go.Get<Text>(amount)) {}

void ChestRewardView::SetData(const ChestRewardData& reward, std::string_view piecesFormat) const {
  if (reward.rewardType == ChestRewardType::Cash) {
    m_portrait.ShowPlain("money31");
    Util::SetSprite(m_imgRewardIcon, "Icon_gold");
    m_txtReward->SetText(AcNumMgr::ACNum(reward.rewardCount));
  } else {
    // Whatever is not cash is treated as a card, so its rewardID must belong to a card that
    // GetCardInfo knows, as the result is used unchecked.
    m_portrait.Show(ManagerCardMgr::Instance().GetCardInfo(reward.rewardID)->RefCard());
    Util::SetSprite(m_imgRewardIcon, "cardIcon");
    // The format applies to pieces alone: "x{0}" puts an x before the count, while cash ignores
    // it.
    m_txtReward->SetText(Format(piecesFormat, AcNumMgr::ACCount(reward.rewardCount)));
  }
}

}  // namespace pebblor
