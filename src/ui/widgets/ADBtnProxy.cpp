/*
 * Keeps the advert icon and the countdown of a button up to date. Load reads the properties,
 * OnCreate binds the controls and listens for changes in adverts, tickets and caps, and Refresh
 * sets what is visible. OnUpdate then renews just the countdown's text.
 */
#include "ui/widgets/ADBtnProxy.h"

#include "framework/ToolMgr.h"
#include "framework/Util.h"
#include "model/ads/NoAdsMgr.h"
#include "model/ads/QelAdMgr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

void ADBtnProxy::Load(const Props& props) {
  props.Expect({"adType", "txtTime", "hideList"});
  m_adType = props.Get("adType", "");
  m_timePath = props.Get("txtTime", "txtTime");
  m_hideList = props.Get<std::vector<std::string>>("hideList", {});
}

void ADBtnProxy::OnCreate() {
  Util::Bind(GetNode(), m_imgADIcon, "layout/Image");
  // Without a placement the label stays null, and that null turns off the cap and countdown code
  // below.
  if (!m_adType.empty()) Util::Bind(GetNode(), m_txtTime, m_timePath);
  for (const SendType type : {SendType::RemoveAd, SendType::ADTicketCountChange, SendType::RewadPlusCountChange}) {
    m_listeners.Add(type, this, &ADBtnProxy::Refresh);
  }
}

void ADBtnProxy::OnUpdate() {
  if (m_txtTime && m_timer.Tick()) RefreshTime();
}

void ADBtnProxy::Refresh() {
  const NoAdsMgr& limits = NoAdsMgr::Instance();
  const bool hasAdverts = QelAdMgr::Instance().GetRemoveADType() == RemoveADType::None;
  const bool capped = m_txtTime && limits.IsMaxRewardPlusCount(m_adType);
  // A ticket changes the picture just while adverts are in force; once they are removed, the icon
  // is hidden altogether.
  Util::SetSprite(m_imgADIcon, hasAdverts && limits.ADTicketCount() > 0 ? "Icon_RemoveAD0" : "ads06");
  m_imgADIcon->GetNode().SetActive(hasAdverts && !capped);
  if (!m_txtTime) return;

  for (const std::string& path : m_hideList) GetNode().Get(path).SetActive(!capped);
  m_txtTime->GetNode().SetActive(capped);
  RefreshTime();
}

void ADBtnProxy::RefreshTime() { m_txtTime->SetText(ToolMgr::GetNexDayIntervalDes()); }

}  // namespace pebblor
