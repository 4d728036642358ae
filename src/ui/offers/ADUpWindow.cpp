/*
 * Offers one boost for a rewarded advert and settles it no more than once. OpenWindow pauses the
 * offer and stores it before opening; EndOffer takes it out of m_adUpInfo and reports whether it
 * was used, either from the advert's callback or on closing.
 */
#include "ui/offers/ADUpWindow.h"

#include "framework/SoundMgr.h"
#include "framework/tables/RefLanguage.h"
#include "model/ads/QelAdMgr.h"
#include "model/boosts/ADUpInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/offers/OfferLook.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

void ADUpWindow::OpenWindow(ADUpInfo& info) {
  ADUpWindow& window = Instance();
  // Leaves before Pause, so an offer that is not shown is not left paused.
  if (window.HasOpen()) return;
  info.Pause();
  window.m_adUpInfo = &info;
  Open();
}

void ADUpWindow::InitCtrl() {
  Bind(m_imgIcon, "Root/bg/imgIcon");
  Bind(m_txtDesc, "Root/bg/txtDesc");
  GetNode().Get<Text>("Root/bg/time/Text").SetText("00 : 05 : 00");
  CloseOnClick("Root/bg/Btn_closed");
  OnSilentClick("Root/bg/Btn_ADS", [this] { WatchAdvert(); });
}

void ADUpWindow::OnPreOpen() {
  if (!m_adUpInfo) return CloseWindow();
  OfferLook::SetVehicle(m_imgIcon, OfferLook::Of(m_adUpInfo->Type()).land.sprite);
  Util::SetText(m_txtDesc, "Get the working {0}",
                Highlighted(RefLanguage::Translate("Speed X{0}", m_adUpInfo->CurMul())));
}

void ADUpWindow::WatchAdvert() {
  QelAdMgr::Instance().ShowRewardAD(OfferLook::Of(m_adUpInfo->Type()).placement, [this, offer = m_adUpInfo] {
    // The window may have closed during the advert, or hold another offer by now.
    if (offer != m_adUpInfo) return;
    SoundMgr::Instance().PlaySound("up");
    // Must come before CloseWindow, whose OnPreClose would otherwise turn the offer down; now it
    // finds null and does nothing.
    EndOffer(true);
    CloseWindow();
  });
}

void ADUpWindow::EndOffer(bool use) {
  if (ADUpInfo* offer = std::exchange(m_adUpInfo, nullptr)) offer->Use(use);
}

}  // namespace pebblor
