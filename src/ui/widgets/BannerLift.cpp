#include "ui/widgets/BannerLift.h"

#include "model/ads/QelAdMgr.h"
#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {

void BannerLift::OnCreate() {
  m_rect = &GetNode().AddMissingComponent<RectTransform>();
  m_defaultPos = m_rect->AnchoredPosition();
}

void BannerLift::OnEnable() {
  m_listeners.Add(SendType::OnBannerShow, this, &BannerLift::Lift);
  Lift();
}

void BannerLift::Lift() const {
  m_rect->SetAnchoredPosition(m_defaultPos + Vec2(0, QelAdMgr::Instance().GetBannerHeight()));
}

}  // namespace pebblor
