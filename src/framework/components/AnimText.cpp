/*
 * Moves the shown number from m_lastValue to m_targetValue over m_animTime, and rests once both
 * are equal.
 */
#include "framework/components/AnimText.h"

#include <cmath>

#include "platform/core/Time.h"

namespace pebblor {

void AnimText::SetTarget(int value) {
  constexpr int kSkipNumLimit = 3;
  m_targetValue = value;
  m_lastValue = m_curValue;
  m_curAnimTime = 0;
  // The exchange stands first so that the flag is used up by each call. The difference is taken as
  // a double because two distant ints could overflow.
  if (std::exchange(m_skipAnim, false) || std::abs(static_cast<double>(value) - m_curValue) <= kSkipNumLimit) {
    Show(value);
  }
}

void AnimText::OnUpdate() {
  if (m_curValue == m_targetValue) return;
  m_curAnimTime += Time::Delta();
  const double way = static_cast<double>(m_targetValue) - m_lastValue;
  Show(ToInt(m_lastValue + std::trunc(Progress(m_curAnimTime, m_animTime) * way)));
}

void AnimText::Show(int value) {
  m_curValue = value;
  SetText(m_headStr + std::to_string(value));
}

}  // namespace pebblor
