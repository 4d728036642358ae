#include "framework/bus/Send.h"

#include "platform/core/Registry.h"

namespace pebblor {

namespace {

// More than the deepest nest of sends calls, so that a send never has to grow the list.
constexpr std::size_t kCallingCapacity = 1024;

}  // namespace

Send::Send() { m_calling.reserve(kCallingCapacity); }

int Send::ListenerCount(SendType type) { return static_cast<int>(Registry::Get<Send>().ListOf(type).size()); }

int Send::ListenerCount() {
  std::size_t count = 0;
  for (const List& list : Registry::Get<Send>().m_broadcastTable) count += list.size();
  return static_cast<int>(count);
}

void Send::Dispatch(SendType type, Payload payload) {
  Send* bus = Registry::Find<Send>();
  if (!bus) return;

  // Drops this send's listeners from the list again, also when one of them throws.
  const struct Frame {
    ~Frame() { calling.resize(begin); }
    List& calling;
    std::size_t begin;
  } frame{bus->m_calling, bus->m_calling.size()};

  const List& listeners = bus->ListOf(type);
  frame.calling.insert(frame.calling.end(), listeners.begin(), listeners.end());
  for (std::size_t i = frame.begin, end = frame.calling.size(); i < end; ++i) {
    const Listener& listener = *frame.calling[i];
    if (listener.holder) listener.call(payload);
  }
}

Listeners::~Listeners() {
  Clear();
  if (const Send* bus = Registry::Find<Send>()) {
    for (const auto& listener : bus->m_calling) {
      if (listener->holder == this) listener->holder = nullptr;
    }
  }
}

void Listeners::Clear() {
  if (Send* bus = Registry::Find<Send>()) {
    for (const auto& listener : m_listeners) std::erase(bus->ListOf(listener->type), listener);
  }
  m_listeners.clear();
}

void Listeners::Register(Send::Listener listener) {
  const auto& added = m_listeners.emplace_back(std::make_shared<Send::Listener>(std::move(listener)));
  Registry::Get<Send>().ListOf(added->type).push_back(added);
}

}  // namespace pebblor
