/*
 * Fills a world's row once, on construction, with its icon, texts and price. The state of the
 * buttons is left to RefreshButtons, which has to run before the row is first seen and again
 * whenever the current world or what can be unlocked changes.
 */
#include "ui/worlds/WorldView.h"

#include "framework/AcNumMgr.h"
#include "framework/Util.h"
#include "model/worlds/RefWorld.h"
#include "model/worlds/WorldMgr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

WorldView::WorldView(Node& go, const WorldInfo& worldInfo) : m_worldInfo(&worldInfo) {
  Util::Bind(go, m_btnGo, "Btn_go");
  Util::Bind(go, m_btnNow, "Btn_now");
  Util::Bind(go, m_btnUnlock, "Btn_money");
  Util::Bind(go, m_imgBtnLock, "Btn_money/imgLock");

  const RefWorld& row = worldInfo.Ref();
  Util::SetSprite(&go.Get<Image>("bg/icon"), row.icon);
  Util::SetText(&go.Get<Text>("Text_tittle"), row.worldName);
  Util::SetText(&go.Get<Text>("Text"), row.desc);
  go.Get<Text>("Btn_money/Text").SetText(AcNumMgr::ACNum(worldInfo.GetCost()));
}

void WorldView::RefreshButtons() {
  const bool unlocked = m_worldInfo->IsUnlock();
  const bool isCurrent = m_worldInfo->Ref().index == WorldMgr::Instance().CurWorldID();
  m_btnUnlock->SetActive(!unlocked);
  // The lock is a child of Btn_money, so for an unlocked world it is hidden with its parent,
  // whatever CanUnlock says.
  m_imgBtnLock->SetActive(!m_worldInfo->CanUnlock());
  m_btnGo->SetActive(unlocked && !isCurrent);
  m_btnNow->SetActive(unlocked && isCurrent);
}

}  // namespace pebblor
