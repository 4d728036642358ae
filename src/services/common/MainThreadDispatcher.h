#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "framework/SingletonComponent.h"
#include "platform/base/Signal.h"

namespace pebblor {

// Runs on the main thread what other threads hand over: in order, in the next frame. It also runs them when focus
// changes and at quit, since no frame may follow those.
class MainThreadDispatcher : public SingletonComponent<MainThreadDispatcher> {
 public:
  // The only part that another thread may touch. It may outlive the engine; what it holds then is never run.
  class Queue {
   public:
    void Enqueue(Action action);

   private:
    friend class MainThreadDispatcher;

    std::vector<Action> TakeAll();

    std::mutex m_mutex;
    std::vector<Action> m_actions;
  };

  // To be fetched on the main thread, before the other thread needs it.
  static std::shared_ptr<Queue> SharedQueue() { return Instance().m_queue; }

 protected:
  void OnFocus(bool /*focused*/) override { RunQueued(); }
  void OnQuit() override { RunQueued(); }

 private:
  void OnUpdate() override { RunQueued(); }
  void RunQueued();

  std::shared_ptr<Queue> m_queue = std::make_shared<Queue>();
};

}  // namespace pebblor
