/*
 * Shows one manager position as either its assigned card or an empty place that invites a hire.
 * The constructor binds the cell's parts and taps once, and SetPosInfo can then be called again
 * whenever the position or its card changes.
 */
#include "ui/managers/ManagerPanelView.h"

#include "model/managers/ManagerCardMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/managers/ManagerShowWindow.h"
#include "ui/managers/ManagersWindow.h"

namespace pebblor {
namespace {

constexpr Color kVacantColor = Color::Rgb(0x98EEC4);

}  // namespace

// The tap handlers keep `this` and read the pointers only when tapped, so the view must stay at
// its address and SetPosInfo must run before the first tap.
ManagerPanelView::ManagerPanelView(Node& cell)
    : m_portrait(cell, "ManagerIcon"),
      m_level(cell, {}),
      m_skillsTr(cell.Get("Skills")),
      m_addMgrTr(cell.Get("Add")),
      m_slider(cell.Get("Slider")) {
  for (const Node& skill : m_skillsTr.Children()) {
    if (Image* image = skill.Find<Image>("Image")) m_skillList.push_back(image);
  }
  Util::OnClick(cell.Get<Button>(""), [this] { ManagersWindow::OpenWindow(*m_posInfo); });
  // The magnifier sits under "ManagerIcon", which SetPosInfo switches off for a vacant position,
  // so there is a card to show when it can be tapped.
  Util::OnClick(cell.Get<Button>("ManagerIcon/magnifier"), [this] { ManagerShowWindow::OpenWindow(*m_cardInfo); });
}

void ManagerPanelView::SetPosInfo(ManagerPosInfo& posInfo) {
  m_posInfo = &posInfo;
  m_cardInfo = ManagerCardMgr::Instance().GetCardInfo(posInfo.AssignMgrCardID());
  if (m_cardInfo) {
    m_portrait.Show(m_cardInfo->RefCard());
    m_level.Show(*m_cardInfo);
    ShowSkills();
  } else {
    // Only the backing is repainted here. The old face, level and skills stay set, but the parts
    // that hold them are switched off below.
    m_portrait.imgBG->SetColor(kVacantColor);
  }
  for (Node* part : {&m_portrait.imgIconBG->GetNode(), &m_slider, &m_skillsTr}) part->SetActive(!IsVacant());
  m_addMgrTr.SetActive(IsVacant());
}

// Walks the icons rather than the skills: with three icons and one skill, the first is shown and
// the other two are hidden, while skills beyond the last icon are not drawn.
void ManagerPanelView::ShowSkills() const {
  const auto& skills = m_cardInfo->SkillList();
  for (std::size_t i = 0; i < m_skillList.size(); ++i) {
    m_skillList[i]->GetNode().Parent()->SetActive(i < skills.size());
    if (i < skills.size()) Util::SetSprite(m_skillList[i], skills[i]->iconStr, "UI/skillIcon");
  }
}

}  // namespace pebblor
