/*
 * Draws one manager card with its level, first skill and a button that hires or releases it.
 * SetData stores the card and repaints everything, so one view can serve different cards in turn.
 * A tap changes the assignment first and then sends MgrCardAssignChange, on which the open lists
 * redraw themselves.
 */
#include "ui/managers/ManagerView.h"

#include "framework/LangKey.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/worlds/VehicleWord.h"
#include "model/worlds/WorldMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/managers/ManagerShowWindow.h"
#include "ui/managers/ManagersWindow.h"

namespace pebblor {
namespace {

constexpr Color kShowColor;
// Black at about 43% opacity, which tints the face of a locked card.
constexpr Color kLockColor{0, 0, 0, 109 / 255.f};
constexpr Color kHireColor = Color::Rgb(0xA658FF);
constexpr Color kResetColor = Color::Rgb(0xFF5858);
constexpr std::string_view kEffectPattern = "##.#%";

std::string_view AreaName(ManagerCardType type) {
  return type == ManagerCardType::AutoArea ? LangKey("Auto Area") : EnumName(type);
}

// SelectCard puts the card on the position the window was opened for and closes the window. Hiring
// any card at the tutorial's hiring step finishes the tutorial, not just the card the finger
// points at.
void Hire(const ManagerCardInfo& card) {
  ManagersWindow::Instance().SelectCard(&card);
  ManagerCardMgr& cards = ManagerCardMgr::Instance();
  if (cards.TutorialType() == MgrTutorialType::HireMgr) cards.SetTutorial(MgrTutorialType::Finished, true);
}

// Finds the position that holds the card and empties it, leaving the window open. The positions
// belong to the current world with the new managers enabled, and to the card's own type otherwise.
void Release(const ManagerCardInfo& card) {
  ManagerCardMgr& cards = ManagerCardMgr::Instance();
  ManagerPositions* positions = cards.GetGroup(card.RefCard().managerCardType);
  if (ManagerCardMgr::IsNewMgrEnable()) positions = cards.GetWorldGroup(WorldMgr::Instance().CurWorldID());
  // Assign IDs count from 1, so ID 1 is element 0. An ID of 0 means that the card holds no
  // position, and at() would throw for it.
  positions->PosList().at(card.GetAssignID() - 1).AssignMgr(0);
}

}  // namespace

void ManagerView::OnCreate() {
  const Node& node = GetNode();
  m_portrait = CardPortrait(node, "ManagerIcon");
  m_level = CardLevelBar(node, {});
  Util::Bind(node, m_mask, "mask");
  Util::Bind(node, m_magnifier, "ManagerIcon/magnifier");
  Util::Bind(node, m_imgBtn, "Btn_Hire");
  Util::Bind(node, m_txtState, "Btn_Hire/Text");
  Util::Bind(node, m_txtName, "Name");
  Util::Bind(node, m_skills, "Skills");
  Util::Bind(node, m_imgSkillIcon, "ManagerIcon/tip/Image");
  Util::Bind(node, m_txtSkillTitle, "Skills/txtTitle");
  Util::Bind(node, m_txtSkillDesc, "Skills/txtDesc");
  Util::Bind(node, m_txtSkillCur, "Skills/txtCur");
  Util::Bind(node, m_txtSkillNext, "Skills/txtNext");

  Util::OnClick(node.Get<Button>("Btn_Hire"), [this] { OnBtnClick(); });
  Util::OnClick(m_magnifier->Get<Button>(""), [this] { ManagerShowWindow::OpenWindow(*m_cardInfo); });
}

// Keeps a pointer to the card, which must outlive its time in this view. A locked card is covered
// by the mask and loses its magnifier, so it cannot be opened large.
void ManagerView::SetData(const ManagerCardInfo& cardInfo) {
  m_cardInfo = &cardInfo;
  m_portrait.Show(cardInfo.RefCard());
  m_portrait.imgIcon->SetColor(cardInfo.IsUnlock() ? kShowColor : kLockColor);
  m_level.Show(cardInfo);
  Util::SetText(m_txtName, cardInfo.RefCard().name);
  m_mask->SetActive(!cardInfo.IsUnlock());
  m_magnifier->SetActive(cardInfo.IsUnlock());
  RefreshButton();
  RefreshSkill();
}

void ManagerView::RefreshButton() const {
  const bool assigned = m_cardInfo->GetAssignID() != 0;
  Util::SetText(m_txtState, assigned ? "Reset" : "Hire");
  m_imgBtn->SetColor(assigned ? kResetColor : kHireColor);
}

void ManagerView::RefreshSkill() const {
  const bool hasSkill = !m_cardInfo->SkillList().empty();
  m_skills->SetActive(hasSkill);
  m_imgSkillIcon->GetNode().Parent()->SetActive(hasSkill);
  // The texts may still be those of an earlier card, but their parent has just been hidden.
  if (!hasSkill) return;

  // A card may have several skills; this view describes the first one only.
  const RefManagerCardSkill& skill = *m_cardInfo->SkillList().front();
  Util::SetSprite(m_imgSkillIcon, skill.iconStr, "UI/skillIcon");
  Util::SetText(m_txtSkillTitle, AreaName(m_cardInfo->RefCard().managerCardType));
  // Only the text of TruckSpeed has a place for the word.
  Util::SetText(m_txtSkillDesc, skill.desc, VehicleWord());
  const float effect = m_cardInfo->GetSkillEffect(skill.skill, false);
  m_txtSkillCur->SetText(FormatNumber(effect, kEffectPattern));
  // Each level adds lvMul to the effect: 0.2 now with a lvMul of 0.05 makes 0.25 next. At the top
  // level the line below hides this text.
  m_txtSkillNext->SetText(FormatNumber(effect + skill.lvMul, kEffectPattern));
  m_txtSkillNext->GetNode().SetActive(!m_cardInfo->IsMax());
}

void ManagerView::OnBtnClick() const {
  // A redraw may give this view another card.
  const ManagerCardInfo& card = *m_cardInfo;
  // SelectCard works on the window's position, so a tap counts only while the window is open.
  if (!card.IsUnlock() || !ManagersWindow::Instance().HasOpen()) return;
  card.CanAssign() ? Hire(card) : Release(card);
  // Sent last, so that listeners read the new assignment. The type comes through the local
  // reference, as m_cardInfo may have changed by now.
  Send::SendMsg(SendType::MgrCardAssignChange, card.RefCard().managerCardType);
}

}  // namespace pebblor
