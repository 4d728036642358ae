#pragma once

#include <memory>
#include <utility>

namespace pebblor {

// The only home of state that is reached without an owner: one object a type, made on first use and destroyed, latest
// first, when the engine ends. Main thread only.
class Registry {
 public:
  template <class T>
  static T& Get() {
    if (!s_slot<T>) Put<T>(std::make_unique<T>());
    return *static_cast<T*>(s_slot<T>);
  }

  // Null when there is none yet.
  template <class T>
  static T* Find() {
    return static_cast<T*>(s_slot<T>);
  }

  // Supplies the object of type T, which may be an interface. One that it replaces lives on until the engine ends.
  template <class T>
  static T& Put(std::unique_ptr<T> object) {
    T* kept = object.release();
    Keep(s_slot<T>, kept, [](void* p) { delete static_cast<T*>(p); });
    return *kept;
  }

 private:
  friend class Engine;

  static void Keep(void*& slot, void* object, void (*destroy)(void*));
  static void Clear();

  template <class T>
  static inline void* s_slot = nullptr;
};

}  // namespace pebblor
