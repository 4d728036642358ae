#include "services/common/MainThreadDispatcher.h"

#include <utility>

#include "services/common/QelLog.h"

namespace pebblor {

void MainThreadDispatcher::Queue::Enqueue(Action action) {
  const std::scoped_lock lock(m_mutex);
  m_actions.push_back(std::move(action));
}

std::vector<Action> MainThreadDispatcher::Queue::TakeAll() {
  const std::scoped_lock lock(m_mutex);
  return std::exchange(m_actions, {});
}

void MainThreadDispatcher::RunQueued() {
  // The lock is not held here, so an action may enqueue another.
  for (const Action& action : m_queue->TakeAll()) Guarded("MainThreadDispatcher", "Action failed: ", action);
}

}  // namespace pebblor
