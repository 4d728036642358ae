#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Names.h"
#include "platform/core/Component.h"

namespace pebblor {

// What stays the same when a node changes parent.
enum class Keep { World, Local };

// A scene object and its transform. It owns its children and components. Adding, hiding, moving and destroying nodes
// is safe inside any callback.
class Node {
 public:
  // A new, active, empty node; at the top of the scene without a parent.
  static Node& Create(std::string name, Node* parent = nullptr);
  ~Node();

  // A copy of the node and all below it, named with "(Clone)" added, last among the children of `parent`. Nodes keep
  // their present state and local placement; components start from their template values and Component::CopyState.
  // `parent` must not lie within this node.
  Node& Clone(Node* parent) const;
  // Leaves the scene at once. The memory stays valid until the end of the frame.
  void Destroy();
  // Expires when the node is destroyed.
  std::weak_ptr<void> Lifetime() const;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // The names from the top of the scene down to this node, joined by slashes.
  std::string Path() const;
  const std::string& Tag() const { return m_tag; }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  // Activity. Setting the state that a node already has does nothing.
  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInScene() const { return m_activeInScene; }
  void SetActive(bool active);

  // Hierarchy. A node at the top of the scene has no parent.
  Node* Parent() const;
  // Goes last among the new siblings; nothing happens when the parent is the same.
  void SetParent(Node* parent, Keep keep = Keep::World);
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Node& Child(int index) const { return *m_children.at(index); }
  // A range of `Node&`, valid until the children change.
  auto Children() const { return std::views::transform(m_children, Dereference); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Lookup by slash path, among inactive nodes too. Find yields null for what is missing; Get is for what a template
  // must have, and throws ContentError.
  Node* Find(std::string_view path) const;
  Node& Get(std::string_view path) const;
  template <class T>
  T* Find(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const;
  // This node and all below it, active or not, parents first.
  std::vector<Node*> Descendants();

  // Components.
  template <class T>
  T& AddComponent();
  template <class T>
  T& AddMissingComponent();
  template <class T>
  T* GetComponent() const;
  // Null too when that component is not active.
  template <class T>
  T* GetActiveComponent() const;
  // Both look at this node first, and at inactive nodes too.
  template <class T>
  T* GetComponentInParents() const;
  template <class T>
  T* GetComponentInChildren() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren();
  // Run Component::OnPress and Component::OnTap of the active components.
  void NotifyPress() { Notify(&Component::OnPress); }
  void NotifyTap() { Notify(&Component::OnTap); }

  // Placement within the parent.
  Vec3 LocalPosition() const { return m_position; }
  Quat LocalRotation() const { return m_rotation; }
  Vec3 LocalEuler() const { return ToEuler(m_rotation); }
  Vec3 LocalScale() const { return m_scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // Placement in the world.
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  // An axis scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Scene;
  friend class Template;

  using Maker = std::unique_ptr<Component> (*)();

  explicit Node(std::string name) : m_name(std::move(name)) {}

  static Node& Dereference(const std::unique_ptr<Node>& node) { return *node; }
  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }

  Component& Attach(Maker make);
  // The child is not active in the scene before its RefreshActive.
  Node& AddChild(std::string name);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void CopyInto(Node& copy) const;
  void RefreshActive();
  void MarkActive(std::vector<Component*>& changed);
  void MarkMoved();
  void End();
  void Notify(void (Component::*step)());
  [[noreturn]] void ThrowMissing(std::string_view path, std::string_view component) const;

  std::string m_name;
  std::string m_tag;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  mutable std::shared_ptr<void> m_lifetime;
  Vec3 m_position{0};
  Quat m_rotation = kNoRotation;
  Vec3 m_scale{1};
  mutable Mat4 m_world{1};
  int m_layer = 0;
  mutable bool m_moved = true;
  bool m_activeSelf = true;
  bool m_activeInScene = false;
  bool m_destroyed = false;
};

template <class T>
T* Node::Find(std::string_view path) const {
  const Node* node = Find(path);
  return node ? node->GetComponent<T>() : nullptr;
}

template <class T>
T& Node::Get(std::string_view path) const {
  T* component = Get(path).GetComponent<T>();
  if (!component) ThrowMissing(path, ClassName<T>());
  return *component;
}

template <class T>
T& Node::AddComponent() {
  Component& component = Attach(&Make<T>);
  component.RefreshActive();
  return static_cast<T&>(component);
}

template <class T>
T& Node::AddMissingComponent() {
  T* component = GetComponent<T>();
  return component ? *component : AddComponent<T>();
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& component : m_components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetActiveComponent() const {
  T* component = GetComponent<T>();
  return component && component->IsActive() ? component : nullptr;
}

template <class T>
T* Node::GetComponentInParents() const {
  for (const Node* node = this; node; node = node->m_parent) {
    if (T* match = node->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetComponentInChildren() const {
  if (T* match = GetComponent<T>()) return match;
  for (const auto& child : m_children) {
    if (T* match = child->template GetComponentInChildren<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren() {
  std::vector<T*> matches;
  for (const Node* node : Descendants()) {
    if (T* match = node->GetComponent<T>()) matches.push_back(match);
  }
  return matches;
}

}  // namespace pebblor
