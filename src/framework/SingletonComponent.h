#pragma once

#include <string>

#include "platform/base/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Watched.h"

namespace pebblor {

// The base of a component of which the scene has one. A second one destroys its node when it is created.
template <class T>
class SingletonComponent : public Component {
 public:
  // The one in the scene, or a new one on a node named after the class.
  static T& Instance() {
    auto& held = Registry::Get<Watched<T>>();
    if (T* component = held.Get()) return *component;
    T* found = Scene::FindActive<T>();
    T& component = found ? *found : Node::Create(std::string(ClassName<T>())).AddComponent<T>();
    held = &component;
    return component;
  }

 protected:
  // An override calls this first.
  void OnCreate() override {
    if (&Instance() == this) return;
    GetNode().Destroy();
    Log::Warning("has instance destory {}", ClassName<T>());
  }
};

}  // namespace pebblor
