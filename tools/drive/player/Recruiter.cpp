/*
 * Gets manager chests and fills posts, deciding from the chest, card and mission data and acting
 * by presses on node paths. Each method checks its conditions first and returns without a press if
 * they do not hold. After that, presses are chained with &&, so a failed one drops the rest, and
 * the diary gets a note only when the whole chain went through. Hire ranks cards and posts with
 * the same Worth, which makes the two comparable.
 */
#include "drive/player/Recruiter.h"

#include <algorithm>

#include "drive/NodePath.h"
#include "drive/player/Diary.h"
#include "drive/player/Navigator.h"
#include "model/chests/ChestMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/base/Format.h"

namespace pebblor {
namespace {

// How much more a skill that earns gold or diamonds counts than one that only helps.
constexpr float kEarningWeight = 4;

bool Earns(ManagerCardSkill skill) {
  using enum ManagerCardSkill;
  return skill == BrickPrice || skill == ForkliftCapacity || skill == Capacity || skill == Efficient ||
         skill == OrderExtension;
}

// 0 for no card, and for one that cannot work.
float Worth(const ManagerCardInfo* card) {
  if (!card || !card->IsUnlock()) return 0;
  float worth = 0;
  for (const RefManagerCardSkill* row : card->SkillList()) {
    // An earning skill with an effect of 0.5 and a helping one of 1.5 give 0.5 * 4 + 1.5 = 3.5.
    worth += card->GetSkillEffect(row->skill, false) * (Earns(row->skill) ? kEarningWeight : 1);
  }
  return worth;
}

bool NeedsChest(const MissionInfo* mission) {
  using enum MissionType;
  const MissionType type = mission->Type();
  return (type == OpenChest || type == NewManager || type == UpgradeManager) && mission->IsFixed() &&
         mission->CurValue() < mission->TargetValue();
}

std::string CellPath(std::string_view window, std::ptrdiff_t index) {
  // Cells count from 1 in paths, so index 0 becomes "*#1".
  return Format("{0}/Root/bg/Box_Managers/list/*#{1}", window, static_cast<int>(index) + 1);
}

}  // namespace

void Recruiter::OpenGiftChest() {
  if (ManagerCardMgr::Instance().TutorialType() == MgrTutorialType::NotStarted) return;
  if (!ChestMgr::Instance().CanGetFreeMgrChest()) return;
  // The chest waits until the finger on the mission card has been followed.
  if (!NodePath::FindAll("BtnAchievement/Click").empty()) {
    // This press only follows the finger; the chest is left to a later call.
    m_navigator.Press("BtnAchievement/panel");
  } else if (!NodePath::FindAll("BtnChest").empty() && m_navigator.Press("BtnChest")) {
    m_diary.Note("claim", "Gift chest");
  }
}

void Recruiter::OpenOwnedChest() {
  for (const auto& [rarity, chest] : ChestMgr::Instance().ChestInfoDic()) {
    // The free chest belongs to OpenGiftChest. One call tries one kind at most, as the return
    // below follows the first that is owned.
    if (chest.ChestCount() == 0 || rarity == ChestRarity::FreeMgr) continue;
    if (m_navigator.Press("BtnShop/Shop") && m_navigator.Press(Format("{0}/BG/btnOpen", EnumName(rarity)))) {
      m_diary.Note("claim", Format("{0} chest", EnumName(rarity)));
    }
    return;
  }
}

void Recruiter::BuyChest() {
  const ChestInfo& chest = *ChestMgr::Instance().GetChestInfo(ChestRarity::Rare);
  if (chest.ChestCount() > 0 || !chest.CanBuy()) return;
  if (std::ranges::none_of(MissionMgr::Instance().GetInfoList(), NeedsChest)) return;
  if (m_navigator.Press("BtnShop/Shop") && m_navigator.Press("Rare/BG/btnBuy")) m_diary.Note("buy", "Rare chest");
}

void Recruiter::Hire() {
  ManagerCardMgr& cards = ManagerCardMgr::Instance();
  // Relies on the order of the enum: the steps before HireMgr must compare as smaller.
  if (cards.TutorialType() < MgrTutorialType::HireMgr) return;
  const auto idleWorth = [&](const ManagerCardInfo* card) {
    // The lesson on hiring allows only its own card.
    const bool allowed = cards.TutorialType() == MgrTutorialType::Finished ||
                         card->RefCard().index == ManagerCardMgr::kTutorialMgrCardID;
    // A card that is barred or cannot be assigned counts 0, and so fails the comparison below even
    // against a post without a manager.
    return allowed && card->CanAssign() ? Worth(card) : 0;
  };
  const auto postWorth = [&](const ManagerPosInfo& post) { return Worth(cards.GetCardInfo(post.AssignMgrCardID())); };

  const std::vector<ManagerCardInfo*> list = cards.GetTypeList(ManagerCardType::All);
  const auto& posts = cards.GetWorldGroup(WorldMgr::Instance().CurWorldID())->PosList();
  const auto card = std::ranges::max_element(list, {}, idleWorth);
  const auto post = std::ranges::min_element(posts, {}, postWorth);
  // A tie changes nothing, which keeps two equal managers from being swapped back and forth.
  if (post == posts.end() || idleWorth(*card) <= postWorth(*post)) return;

  // The position in the list serves as the position in the window, so both have to keep the same
  // order.
  const std::string cell = CellPath("Win_ManagersWindow", card - list.begin());
  if (m_navigator.Press("BtnManagers") &&
      m_navigator.Press(CellPath("Win_ManagerPositionWindow", post - posts.begin())) && m_navigator.Reveal(cell) &&
      m_navigator.Press(cell + "/*/Btn_Hire")) {
    m_diary.Note("hire", (*card)->RefCard().name);
  }
}

}  // namespace pebblor
