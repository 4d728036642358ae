#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pebblor {

using Action = std::function<void()>;

// Keeps a listener registered for as long as it is held. It may outlive what it listens to.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(Action disconnect) : m_disconnect(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : m_disconnect(std::exchange(other.m_disconnect, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept;
  ~Connection() { Disconnect(); }

  void Disconnect();

 private:
  Action m_disconnect;
};

// Connections that end together.
class Connections {
 public:
  void operator+=(Connection connection) { m_connections.push_back(std::move(connection)); }
  void Clear() { m_connections.clear(); }

 private:
  std::vector<Connection> m_connections;
};

// An event with listeners, called in the order they came. One added during a call is first called the next time; one
// removed during a call is not called again.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Listens while the connection is held.
  Connection Connect(Listener listener) {
    return Connection([slot = std::weak_ptr(Append(std::move(listener)))] {
      if (const auto alive = slot.lock()) alive->connected = false;
    });
  }
  // Listens for the signal's whole life: for an owner that lives as long as the signal does.
  void AddListener(Listener listener) { Append(std::move(listener)); }

  void operator()(Args... args) {
    const Calling calling(m_depth);
    for (std::size_t i = 0, count = m_slots.size(); i < count; ++i) {
      if (m_slots[i]->connected) m_slots[i]->listener(args...);
    }
  }

 private:
  struct Slot {
    Listener listener;
    bool connected = true;
  };
  struct Calling {
    explicit Calling(int& counter) : depth(++counter) {}
    ~Calling() { --depth; }
    int& depth;
  };

  const std::shared_ptr<Slot>& Append(Listener listener) {
    if (m_depth == 0) std::erase_if(m_slots, [](const auto& slot) { return !slot->connected; });
    return m_slots.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
  }

  std::vector<std::shared_ptr<Slot>> m_slots;
  int m_depth = 0;
};

}  // namespace pebblor
