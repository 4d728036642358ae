/*
 * Runs coroutines across frames. Each co_await stores its condition in the RoutineState through
 * Await and suspends; ResumeDue later checks it with IsDue and resumes the coroutine. Stopping
 * only sets `ended`, and the entry leaves the list at the end of a ResumeDue pass, so a routine
 * can stop itself or others while the list is being walked.
 */
#include "platform/core/Routines.h"

#include "platform/core/Guarded.h"
#include "platform/core/Time.h"

namespace pebblor {

struct RoutineState {
  enum class Wait { Frame, EndOfFrame, Time, UnscaledTime, Routine };

  // Frame times are single precision, so sixty of 1/60 s may fall a hair short of a second.
  static constexpr double kTolerance = 1e-6;

  RoutineState(Routine started, const Component& startedOn) : routine(std::move(started)), host(&startedOn) {}

  std::suspend_always Await(Wait what, double until = 0) {
    wait = what;
    // A wait of 0.5 s begun at time 2 is due from 2.499999.
    wakeTime = until - kTolerance;
    waitingSince = Time::Frame();
    return {};
  }

  bool IsDue(bool endOfFrame) const {
    if (ended) return false;
    // The two passes never share a routine: the late one takes only EndOfFrame waits, and the
    // normal one skips them.
    if (endOfFrame || wait == Wait::EndOfFrame) return endOfFrame && wait == Wait::EndOfFrame;
    // A routine started in an update reaches its first wait before Run comes in the same frame;
    // this holds it until the next.
    if (waitingSince == Time::Frame()) return false;
    if (wait == Wait::Time) return Time::Now() >= wakeTime;
    if (wait == Wait::UnscaledTime) return Time::UnscaledNow() >= wakeTime;
    // An empty handle counts as not running, so waiting on one ends in the next frame.
    return wait == Wait::Frame || !awaited.IsRunning();
  }

  void Resume() {
    frame.resume();
    // Keeps an `ended` that Stop set while the body was running, though the coroutine itself is
    // not done.
    ended = ended || frame.done();
  }

  Routine routine;
  std::coroutine_handle<> frame;
  const Component* host;
  Wait wait = Wait::Frame;
  double wakeTime = 0;
  std::uint64_t waitingSince = 0;
  RoutineHandle awaited;
  bool ended = false;
};

bool RoutineHandle::IsRunning() const {
  const auto state = m_state.lock();
  return state && !state->ended;
}

void RoutineHandle::Stop() {
  if (const auto state = m_state.lock()) state->ended = true;
}

void Routine::promise_type::unhandled_exception() {
  // Rethrows the exception in flight so that Guarded can log it. The coroutine then goes to its
  // final suspend and counts as done.
  Guarded([] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  return state->Await(RoutineState::Wait::Frame);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  return state->Await(RoutineState::Wait::EndOfFrame);
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
  return state->Await(RoutineState::Wait::Time, Time::Now() + seconds.value);
}

std::suspend_always Routine::promise_type::await_transform(UnscaledSeconds seconds) {
  return state->Await(RoutineState::Wait::UnscaledTime, Time::UnscaledNow() + seconds.value);
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
  state->awaited = other;
  return state->Await(RoutineState::Wait::Routine);
}

RoutineHandle Routines::Start(Routine routine, const Component& host) {
  // Copied first, because moving the routine empties its handle.
  const auto frame = routine.m_frame;
  const auto state = std::make_shared<RoutineState>(std::move(routine), host);
  state->frame = frame;
  // Must be set before Resume, as the body's first co_await goes through it.
  frame.promise().state = state.get();
  m_running.push_back(state);
  state->Resume();
  return RoutineHandle(state);
}

void Routines::StopAllOf(const Component& host) {
  for (const auto& state : m_running) {
    if (state->host == &host) state->ended = true;
  }
}

void Routines::ResumeDue(bool endOfFrame) {
  // Resumed code may start routines, which can reallocate the list, hence the index. The fixed
  // count leaves the new ones for a later pass.
  for (std::size_t i = 0, count = m_running.size(); i < count; ++i) {
    if (RoutineState& state = *m_running[i]; state.IsDue(endOfFrame)) state.Resume();
  }
  std::erase_if(m_running, [](const auto& state) { return state->ended; });
}

}  // namespace pebblor
