#pragma once

#include <memory>
#include <vector>

#include "platform/core/ActiveSet.h"
#include "platform/core/Node.h"

namespace pebblor {

// The tree of all nodes, and the frame's steps over their components. There is one scene for the whole run.
class Scene {
 public:
  Scene();

  // The unnamed node above those at the top of the scene.
  static Node& Root();

  // The first component of class T on an active node, or null. It walks the whole tree.
  template <class T>
  static T* FindActive() {
    for (T* component : Root().GetComponentsInChildren<T>()) {
      if (component->GetNode().ActiveInScene()) return component;
    }
    return nullptr;
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  void RunFirstFrames();
  void RunUpdates();
  void NotifyFocus(bool focused);
  void NotifyQuit();
  void FreeDestroyed();
  void End();
  std::vector<Component*> ActiveComponents();

  std::unique_ptr<Node> m_root;
  ActiveSet<Component> m_starting;
  ActiveSet<Component> m_updating;
  // A stack of the components whose node has just changed state and which have yet to hear of it.
  std::vector<Component*> m_changing;
  std::vector<std::unique_ptr<Node>> m_destroyed;
};

}  // namespace pebblor
