/*
 * Colours one page tab and decides whether it is visible. The selected page is passed in and not
 * stored, so each tab must be refreshed with the same value when the page changes.
 */
#include "ui/upgrade/UpgradeBtnView.h"

#include "model/managers/ManagerCardMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {
namespace {

constexpr Color kWhite = Color::Rgb(0xFFFFFF);
constexpr Color kBlue = Color::Rgb(0x0065F2);

}  // namespace

UpgradeBtnView::UpgradeBtnView(Node& tab, UpgradeBtnType btnType)
    : m_imgBtn(tab.GetComponent<Image>()), m_txtBtn(&tab.Get<Text>("Text")), m_btnType(btnType) {}

void UpgradeBtnView::RefreshBtnState(UpgradeBtnType selected) const {
  const bool isSelected = selected == m_btnType;
  m_imgBtn->SetColor(isSelected ? kWhite : kBlue);
  m_txtBtn->SetColor(isSelected ? kBlue : kWhite);
  // Read anew on each refresh; a change in either condition has no effect on the tab until the
  // next call.
  m_imgBtn->GetNode().SetActive(!TutorialMgr::InBaseTutorial() && !ManagerCardMgr::IsNewMgrEnable());
}

}  // namespace pebblor
