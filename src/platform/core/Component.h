#pragma once

#include <memory>

#include "platform/content/Props.h"
#include "platform/core/Routine.h"

namespace pebblor {

class Node;

// Behaviour or data on a node. It is active while it is enabled and its node is active in the scene; only then does it
// cost time in a frame.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node& GetNode() const { return *m_node; }

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActive() const { return m_active; }

  // Runs the routine up to its first wait. It ends early when the node goes inactive, and does not start on an
  // inactive node.
  RoutineHandle StartRoutine(Routine routine);

 protected:
  // Takes the values that a template gives it, before any step below. The node's children do not exist yet. A class
  // that does not override it takes none.
  virtual void Load(const Props& props) { props.Expect({}); }
  // In a copy of a live node, after Load: takes what has changed on `original`, which is of the same class.
  virtual void CopyState(const Component& /*original*/) {}

  // Once, the first time the node is active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  // Only if it was created.
  virtual void OnDestroy() {}

  // These two reach active components only.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // The pointer went down on the node's collider.
  virtual void OnPress() {}
  // It came up over the collider that it went down on.
  virtual void OnTap() {}

  // The node has a new parent. Unlike the steps above, it also reaches inactive components.
  virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}

 private:
  friend class Node;
  friend class Scene;
  friend class Template;

  // Every frame. A class that does not override it is dropped from the frame loop at the first call.
  virtual void OnUpdate();

  void RefreshActive();
  void Start();

  Node* m_node = nullptr;
  std::unique_ptr<Component> (*m_make)() = nullptr;
  Props m_props;
  bool m_enabled = true;
  bool m_active = false;
  bool m_created = false;
  bool m_started = false;
  bool m_updates = true;
  bool m_hostsRoutines = false;
};

}  // namespace pebblor
