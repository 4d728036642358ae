#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace pebblor {

struct RoutineState;

// What a routine can `co_await`, beside the handle of another routine. A wait for time lasts at least one frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  float value;
};
struct UnscaledSeconds {
  float value;
};

// Refers to a started routine. It is safe to use after the routine's end, and dropping it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait and ends there.
  void Stop();

 private:
  std::weak_ptr<RoutineState> m_state;
};

// Work spread over frames: the return type of a coroutine, to be given to Component::StartRoutine. Its parameters must
// be values, and it must not be a lambda with captures, because both would be gone at its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(UnscaledSeconds seconds);
    std::suspend_always await_transform(const RoutineHandle& other);

    RoutineState* state = nullptr;
  };

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

 private:
  friend class Routines;

  explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

  std::coroutine_handle<promise_type> m_frame;
};

}  // namespace pebblor
