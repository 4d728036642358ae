#include "framework/TimeDelayCtrl.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace pebblor {

void TimeDelayCtrl::AddDelay(float time, Action action) {
  const auto idle = std::ranges::find_if(m_delayList, [](const TimeDelayProxy& slot) { return !slot.action; });
  TimeDelayProxy& slot = idle == m_delayList.end() ? m_delayList.emplace_back() : *idle;
  slot = {.maxTime = time, .action = std::move(action)};
}

void TimeDelayCtrl::OnUpdate() {
  // By index: a slot that an action appends is advanced in the same frame.
  for (std::size_t i = 0; i < m_delayList.size(); ++i) {
    TimeDelayProxy& slot = m_delayList[i];
    if (!slot.action) continue;
    slot.curTime += Time::Delta();
    if (slot.curTime < slot.maxTime) continue;
    slot.action();
    slot.action = nullptr;
  }
}

}  // namespace pebblor
