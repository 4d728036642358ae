#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "platform/base/Math.h"
#include "platform/core/Watched.h"

namespace pebblor {

class Node;

// Makes scene objects from the templates in data/Templates/ and reuses those given back. Idle objects are filed by name
// alone, so no two templates may share one, whatever their folders.
class ObjectPool : public Singleton<ObjectPool> {
 public:
  // The node "Pool", which holds what has no other parent.
  Node& PoolTrans();

  // An active object named `name` + "(Clone)": the one that has been idle longest, which keeps its place in the world,
  // or a new one. `resetPos` puts it at its parent's origin, unturned. A template that is missing or wrong throws
  // ContentError that names it.
  Node& Get(std::string_view folder, std::string_view name, Node* parent = nullptr, bool resetPos = true);
  Node& Get(std::string_view name, Node* parent = nullptr, bool resetPos = true) {
    return Get({}, name, parent, resetPos);
  }
  // Hides the object and files it under its present name. Give each object back once.
  void Recycle(Node& object, bool resetParent = true);

  // Shows the effect Particle/`fxName` for `time` seconds.
  void PlayFx(std::string_view fxName, float time, Vec3 position, Vec3 scale = Vec3(1));

 private:
  Node* TakeIdle(const std::string& key);

  // An object that kept its parent may be destroyed with it.
  std::map<std::string, std::deque<Watched<Node>>> m_poolDic;
  Node* m_poolTrans = nullptr;
};

}  // namespace pebblor
