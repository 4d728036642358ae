#pragma once

#include <memory>

namespace pebblor {

// A pointer to a node or a component that turns null when that node is destroyed.
template <class T>
class Watched {
 public:
  Watched() = default;
  Watched(T* object) : m_object(object) {
    if (!object) return;
    if constexpr (requires { object->GetNode(); }) {
      m_lifetime = object->GetNode().Lifetime();
    } else {
      m_lifetime = object->Lifetime();
    }
  }

  T* Get() const { return m_lifetime.expired() ? nullptr : m_object; }

 private:
  T* m_object = nullptr;
  std::weak_ptr<void> m_lifetime;
};

}  // namespace pebblor
