#include "model/boosts/ADUpInfo.h"

#include "framework/bus/Send.h"
#include "platform/core/Time.h"

namespace pebblor {
namespace {

// Seconds: the wait for an offer, and the longer one once an offer has been let run out.
constexpr float kFirstShowTime = 30;
constexpr float kLaterShowTime = 60;
// An offer stands at kBoostMul for kBoostTime, then at kNormalMul for kHideTime. Taken, it runs for kUseTime.
constexpr float kBoostMul = 4;
constexpr float kBoostTime = 20;
constexpr float kNormalMul = 2;
constexpr float kHideTime = 15;
constexpr float kUseTime = 300;

}  // namespace

ADUpInfo::ADUpInfo(ADUpType type) : m_type(type), m_showTime(kFirstShowTime), m_curMul(kNormalMul) {}

void ADUpInfo::m_Update() {
  if (m_isPause && m_state == ADUpState::Show) return;
  m_curTime += Time::Delta();
  if (m_curTime >= PhaseLength()) EndPhase();
}

float ADUpInfo::GetTimeProgress() const { return Progress(m_curTime, PhaseLength()); }

int ADUpInfo::GetUseTimeSpan() const { return ToInt(kUseTime * (1 - GetTimeProgress())); }

void ADUpInfo::Use(bool use) {
  m_curTime = 0;
  m_isPause = false;
  m_state = use ? ADUpState::InUse : ADUpState::Ready;
  if (use) Send::SendMsg(SendType::ADUpUse, m_type, true);
  Send::SendMsg(SendType::ADUpStateChange, m_type);
}

float ADUpInfo::PhaseLength() const {
  if (m_state == ADUpState::Ready) return m_showTime;
  if (m_state == ADUpState::InUse) return kUseTime;
  return m_curMul == kBoostMul ? kBoostTime : kHideTime;
}

void ADUpInfo::EndPhase() {
  m_curTime = 0;
  if (m_state == ADUpState::Ready) {
    m_state = ADUpState::Show;
    m_curMul = kBoostMul;
    Send::SendMsg(SendType::ADUpStateChange, m_type);
  } else if (m_state == ADUpState::InUse) {
    Withdraw();
  } else if (m_curMul == kBoostMul) {
    m_curMul = kNormalMul;
  } else {
    m_showTime = kLaterShowTime;
    Withdraw();
  }
}

void ADUpInfo::Withdraw() {
  m_state = ADUpState::Ready;
  Send::SendMsg(SendType::ADUpUse, m_type, false);
  Send::SendMsg(SendType::ADUpStateChange, m_type);
}

}  // namespace pebblor
