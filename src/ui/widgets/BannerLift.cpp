/*
 * Raises a node by the banner's height, at creation and again on each banner message.
 */
#include "ui/widgets/BannerLift.h"

#include "model/ads/QelAdMgr.h"
#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {

void BannerLift::OnCreate() {
  m_rect = &GetNode().Get<RectTransform>("");
  // Kept because Refresh adds the full height to it; repeated messages do not add up.
  m_defaultPos = m_rect->AnchoredPosition();
  m_listeners.Add(SendType::OnBannerShow, this, &BannerLift::Refresh);
  Refresh();
}

void BannerLift::Refresh() const {
  m_rect->SetAnchoredPosition(m_defaultPos + Vec2(0, QelAdMgr::Instance().GetBannerHeight()));
}

}  // namespace pebblor
