/*
 * Draws the double income left as a bar and a time, both from one reading of the progress, so that
 * they agree: at 0.5 the bar is half full and the label shows half of kMaxRvTime.
 */
#include "ui/offers/DoubleRVTimeBar.h"

#include "framework/TimeText.h"
#include "model/boosts/DoubleRVMgr.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

DoubleRVTimeBar::DoubleRVTimeBar(const Node& bar, std::string_view fill)
    : m_imgFill(&bar.Get<Image>(fill)), m_txtTime(&bar.Get<Text>("Text")) {}

void DoubleRVTimeBar::Refresh() const {
  const float progress = DoubleRVMgr::Instance().GetTimeProgress();
  m_txtTime->SetText(MinutesText(progress * DoubleRVMgr::kMaxRvTime));
  m_imgFill->SetFillAmount(progress);
}

void DoubleRVTimeBar::Update() {
  if (m_timer.Tick()) Refresh();
}

}  // namespace pebblor
