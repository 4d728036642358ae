#pragma once

#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace pebblor {

// The base of a component of which the scene has one. A second one destroys its node when it is created.
template <class T>
class SingletonComponent : public Component {
 public:
  // The one in the scene, or a new one on a node named after the class.
  static T& Instance() {
    Held& held = Registry::Get<Held>();
    if (held.lifetime.expired()) {
      T* found = Scene::FindActive<T>();
      held.component = found ? found : &Node::Create(std::string(ClassName<T>())).AddComponent<T>();
      held.lifetime = held.component->GetNode().Lifetime();
    }
    return *held.component;
  }

 protected:
  // An override calls this first.
  void OnCreate() override {
    if (&Instance() == this) return;
    GetNode().Destroy();
    Log::Warning("has instance destory {}", ClassName<T>());
  }

 private:
  struct Held {
    T* component = nullptr;
    std::weak_ptr<void> lifetime;
  };
};

}  // namespace pebblor
