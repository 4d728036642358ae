/*
 * Draws one boost on two sibling nodes, of which Refresh shows at most one: the offer, or the time
 * left once it is in use. Refresh must follow a change of state, as Update only keeps the bar and
 * clock of the visible node current.
 */
#include "ui/offers/ADUpView.h"

#include "framework/TimeText.h"
#include "framework/Util.h"
#include "model/boosts/ADUpInfo.h"
#include "model/worlds/WorldMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/offers/ADUpWindow.h"
#include "ui/offers/OfferLook.h"

namespace pebblor {

ADUpView::ADUpView(ADUpInfo& info, const Node& content)
    : m_info(&info),
      m_go(&content.Get(EnumName(info.Type()))),
      m_timeGo(&content.Get(Format("{0}Time", EnumName(info.Type())))) {
  Util::Bind(*m_go, m_imgBG, "bg");
  Util::Bind(*m_go, m_imgIcon, "Icon");
  Util::Bind(*m_go, m_imgFill, "Slider/imgFill");
  Util::Bind(*m_go, m_txtMul, "txtMul");
  Util::Bind(*m_go, m_trStar, "Star");
  Util::Bind(*m_timeGo, m_imgTimeIcon, "Icon");
  Util::Bind(*m_timeGo, m_txtTime, "Time/Text");
  // Captures the info and not this view, because ADUpPanel keeps its views in a vector that may
  // move them.
  Util::OnClick(content.Get<Button>(m_go->Name()), [&info] { ADUpWindow::OpenWindow(info); });
}

ADUpType ADUpView::Type() const { return m_info->Type(); }

void ADUpView::Refresh() {
  m_go->SetActive(m_info->State() == ADUpState::Show);
  m_timeGo->SetActive(m_info->State() == ADUpState::InUse);
  RefreshOffer();
  RefreshTime();
}

void ADUpView::Update() {
  if (m_timeGo->ActiveSelf() && m_timer.Tick()) RefreshTime();
  if (m_go->ActiveSelf()) RefreshOffer();
}

void ADUpView::ChangeIcon() {
  const OfferLook& looks = OfferLook::Of(Type());
  const OfferLook::InStrip& look = WorldMgr::Instance().CurWorldType() == WorldType::Water ? looks.water : looks.land;
  OfferLook::SetVehicle(m_imgIcon, look.sprite);
  OfferLook::SetVehicle(m_imgTimeIcon, look.sprite);
  // Without a colour the last one stays, so a type needs one for both worlds or for neither, as in
  // OfferLook::Of.
  if (look.background) m_imgBG->SetColor(*look.background);
}

void ADUpView::ShowStar(bool show) { m_trStar->SetActive(show); }

void ADUpView::RefreshOffer() {
  // The bar empties as the offer ages: a progress of 0.25 leaves it at 0.75.
  m_imgFill->SetFillAmount(1 - m_info->GetTimeProgress());
  if (m_curMul == m_info->CurMul()) return;
  m_curMul = m_info->CurMul();
  m_txtMul->SetText(Format("x{0}", m_curMul));
}

void ADUpView::RefreshTime() { m_txtTime->SetText(MinutesText(m_info->GetUseTimeSpan())); }

}  // namespace pebblor
