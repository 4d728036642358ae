/*
 * Moves a bound element up by the banner's height, measured from its remembered place, so repeated
 * refreshes don't add up.
 */
#include "ui/BannerLift.h"

#include "model/ads/QelAdMgr.h"
#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {

void BannerLift::Bind(const Node& node) {
  m_rect = node.GetComponent<RectTransform>();
  m_defaultPos = m_rect->AnchoredPosition();
}

void BannerLift::Refresh() const {
  m_rect->SetAnchoredPosition(m_defaultPos + Vec2(0, QelAdMgr::Instance().GetBannerHeight()));
}

}  // namespace pebblor
