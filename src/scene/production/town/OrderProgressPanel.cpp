/*
 * Shows an order's state on the panel over its building. Refresh sets the animation and the
 * buttons by state and then calls RefreshProgress, which can also run alone for the regular update
 * of bars and texts. Nothing about the order is stored here, so each call needs it passed in.
 */
#include "scene/production/town/OrderProgressPanel.h"

#include "framework/TimeText.h"
#include "framework/Util.h"
#include "model/orders/OrderInfo.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace pebblor {
namespace {

// The panel's full local scale, which PopUp grows to.
constexpr float kScale = 0.2f;
constexpr float kPopTime = 0.25f;

}  // namespace

OrderProgressPanel::OrderProgressPanel(Node& tr, const Action& onOrderClick)
    : m_tr(tr),
      m_animBld(tr.Get<Animator>("Canvas/Slider")),
      m_sliderProgress(tr.Get<Slider>("Canvas/Slider/progress")),
      m_sliderTimeProgress(tr.Get<Slider>("Canvas/Slider/timeProgress")),
      m_txtProgress(tr.Get<Text>("Canvas/Slider/progress/txtProgress")),
      m_txtTimeProgress(tr.Get<Text>("Canvas/Slider/Time/Text")),
      m_txtFinshed(tr.Get("Canvas/Slider/progress/Text_Finished")),
      m_btnFinished(tr.Get<Button>("Canvas/Slider/DoOrder/Btn_Finish")),
      m_btnOutTime(tr.Get<Button>("Canvas/Slider/DoOrder/Btn_Notime")) {
  // Both buttons run the same action; the state decides which of them can be seen.
  Util::OnClick(m_btnFinished, onOrderClick);
  Util::OnClick(m_btnOutTime, onOrderClick);
}

void OrderProgressPanel::PopUp() {
  SetShown(true);
  m_tr.SetLocalScale(0);
  Tween::Scale(m_tr, kScale, kPopTime);
}

void OrderProgressPanel::SetShown(bool shown) { m_tr.SetActive(shown); }

void OrderProgressPanel::Refresh(const OrderInfo& order) {
  const OrderState state = order.State();
  // The animation runs in every state but Doing. On the way back to Doing it is switched off first
  // and then reset.
  m_animBld.SetEnabled(state != OrderState::Doing);
  if (!m_animBld.Enabled()) m_animBld.Reset();
  m_btnFinished.GetNode().SetActive(state == OrderState::Done);
  m_btnOutTime.GetNode().SetActive(state == OrderState::OutTime);
  RefreshProgress(order);
}

void OrderProgressPanel::RefreshProgress(const OrderInfo& order) {
  const bool done = order.State() == OrderState::Done;
  m_txtProgress.GetNode().SetActive(!done);
  // The percentage and the finished text take each other's place, so one of them is on at a time.
  m_txtFinshed.SetActive(done);
  m_sliderProgress.SetValue(order.GetProgress());
  m_txtProgress.SetText(FormatNumber(order.GetProgress(), "0%"));
  m_txtTimeProgress.SetText(MinutesText(order.RemainTime()));
  m_sliderTimeProgress.SetValue(order.GetTimeProgress());
}

}  // namespace pebblor
