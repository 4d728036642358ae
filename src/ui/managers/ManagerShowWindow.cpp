/*
 * Shows one manager's picture, name and level, either still or counting up from an earlier level.
 * OpenWindow stores the request in the single instance, and OnPreOpen draws from it.
 */
#include "ui/managers/ManagerShowWindow.h"

#include "model/managers/ManagerCardInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

void ManagerShowWindow::OpenWindow(const ManagerCardInfo& card, std::optional<int> lastLv) {
  ManagerShowWindow& window = Instance();
  window.m_cardInfo = &card;
  // Set on every call, so opening without a level clears the one left by an earlier upgrade. Both
  // fields must be in place before Open.
  window.m_lastLv = lastLv;
  Open();
}

void ManagerShowWindow::InitCtrl() {
  Bind(m_imgCharShadow, "Root/bg/show_manager/icon_shadow");
  Bind(m_imgChar, "Root/bg/show_manager/icon_shadow/icon");
  Bind(m_txtName, "Root/bg/Title/txtName");
  m_level = CardLevelBar(GetNode().Get("Root/bg/Level"), {"slider", "levelbg/txtLevel", "txtCount"});
  OnSilentClick("Root/bg/Btn_great", [this] { CloseWindow(); });
}

void ManagerShowWindow::OnPreOpen() {
  if (!m_cardInfo) return CloseWindow();
  const RefManagerCard& row = m_cardInfo->RefCard();
  for (Image* image : {m_imgCharShadow, m_imgChar}) Util::SetSprite(image, row.iconStr + "_1", "Char");
  Util::SetText(m_txtName, row.name);
  if (m_lastLv) {
    // Run goes on from what the bar shows, so the old level and an empty bar are set first.
    m_level.ShowLevel(*m_lastLv);
    m_level.Run(*m_cardInfo, *m_lastLv);
  } else {
    m_level.Show(*m_cardInfo);
  }
}

}  // namespace pebblor
