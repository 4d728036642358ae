#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/bus/SendType.h"
#include "platform/base/Math.h"

namespace pebblor {

class Listeners;

// The values that travel with a message. An enumerator travels as its number.
class Payload {
 public:
  using Value = std::variant<bool, int, float, double, Vec2, Vec3>;

  explicit Payload(std::span<const Value> values) : m_values(values) {}

  template <class T>
  static Value Pack(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      return value;
    }
  }

  // Throws when the sender gave no T at that place. A double may have been sent as a narrower number.
  template <class T>
  T Read(std::size_t index) const {
    if (index >= m_values.size()) throw std::out_of_range("A message has fewer values than its listener reads");
    const Value& value = m_values[index];
    if constexpr (std::is_same_v<T, double>) {
      if (const int* whole = std::get_if<int>(&value)) return *whole;
      if (const float* single = std::get_if<float>(&value)) return *single;
    }
    return static_cast<T>(std::get<std::conditional_t<std::is_enum_v<T>, int, T>>(value));
  }

 private:
  std::span<const Value> m_values;
};

// The message bus. A message reaches its listeners at once, in the order they came, and a listener may send others.
// Listeners added or cleared during a send count from the next one.
class Send {
 public:
  Send();

  // Allocates nothing. SendType gives each message's values.
  template <class... Values>
  static void SendMsg(SendType type, const Values&... values) {
    const std::array<Payload::Value, sizeof...(Values)> packed{Payload::Pack(values)...};
    Dispatch(type, Payload(packed));
  }

  // Of one message, and of all.
  static int ListenerCount(SendType type);
  static int ListenerCount();

 private:
  friend class Listeners;

  struct Listener {
    SendType type;
    // Null once the holder is destroyed.
    const Listeners* holder;
    const void* owner;
    std::any method;
    std::function<void(Payload)> call;
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  static void Dispatch(SendType type, Payload payload);
  List& ListOf(SendType type) { return m_broadcastTable.at(static_cast<std::size_t>(type)); }

  std::array<List, kSendTypeLimit> m_broadcastTable;
  // The listeners of every send under way, the innermost last.
  List m_calling;
};

// An object's registrations with the bus. A handler takes no parameters, or the leading values of the message:
//
//   void ProductItem(int station, int line);
//   m_listeners.Add(SendType::ProductItem, this, &MachineCtrl::ProductItem);
//
// Once this is destroyed its handlers are never called, not even by a send under way.
class Listeners {
 public:
  Listeners() = default;
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;
  ~Listeners();

  // Adding the same owner and method for the same message again does nothing.
  template <class Owner, class Class, class... Params>
  void Add(SendType type, Owner* owner, void (Class::*method)(Params...)) {
    AddMethod<Params...>(type, owner, method);
  }
  template <class Owner, class Class, class... Params>
  void Add(SendType type, Owner* owner, void (Class::*method)(Params...) const) {
    AddMethod<Params...>(type, owner, method);
  }
  template <class Handler>
  void Add(SendType type, Handler handler) {
    Register({type, this, nullptr, {}, Unpacking(std::function(std::move(handler)))});
  }

  void Clear();

 private:
  template <class... Params, class Owner, class Method>
  void AddMethod(SendType type, Owner* owner, Method method) {
    for (const auto& listener : m_listeners) {
      const Method* known = std::any_cast<Method>(&listener->method);
      if (listener->type == type && listener->owner == owner && known && *known == method) return;
    }
    Register({type, this, owner, method, Unpacking(std::function<void(Params...)>(std::bind_front(method, owner)))});
  }

  template <class... Params>
  static std::function<void(Payload)> Unpacking(std::function<void(Params...)> handler) {
    return [handler = std::move(handler)](Payload payload) {
      Call(handler, payload, std::index_sequence_for<Params...>());
    };
  }
  template <class... Params, std::size_t... Index>
  static void Call(const std::function<void(Params...)>& handler, [[maybe_unused]] Payload payload,
                   std::index_sequence<Index...>) {
    handler(payload.Read<std::remove_cvref_t<Params>>(Index)...);
  }

  void Register(Send::Listener listener);

  Send::List m_listeners;
};

}  // namespace pebblor
