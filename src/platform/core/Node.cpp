/*
 * Keeps the scene tree: ownership, activity, lookup and transforms. Structural changes work in two
 * phases, first bringing the whole subtree to its new state and then running component callbacks,
 * which may change the tree again. Destroyed nodes are handed to the Scene, which frees them
 * later, so loops that are still running keep valid pointers. World matrices are cached and
 * rebuilt on demand after MarkMoved.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <cassert>

#include "platform/base/Log.h"
#include "platform/core/Guarded.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace pebblor {
namespace {

// Where the divisor is 0, `fallback` stands.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
  // Works axis by axis: (2, 3, 4) by (2, 0, 4) with a fallback of 0 gives (1, 0, 1).
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = value[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  Node& node = (parent ? *parent : Scene::Root()).AddChild(std::move(name));
  node.RefreshActive();
  return node;
}

Node::~Node() = default;

Node& Node::Clone(Node* parent) const {
  // CopyInto walks the children while it adds to the copy, so a copy inside its own source would
  // change the list being walked.
  assert(!parent || !parent->IsWithin(*this));
  Node& copy = (parent ? *parent : Scene::Root()).AddChild(m_name + "(Clone)");
  CopyInto(copy);
  // Waits until the whole copy is filled in, so that no component becomes active with half its
  // state or without its children.
  copy.RefreshActive();
  return copy;
}

void Node::CopyInto(Node& copy) const {
  copy.m_tag = m_tag;
  copy.m_layer = m_layer;
  copy.m_activeSelf = m_activeSelf;
  copy.m_position = m_position;
  copy.m_rotation = m_rotation;
  copy.m_scale = m_scale;
  for (const auto& original : m_components) {
    Component& component = copy.Attach(original->m_make);
    component.m_enabled = original->m_enabled;
    component.m_props = original->m_props;
    if (!component.m_props.IsNil()) component.Load(component.m_props);
    component.CopyState(*original);
  }
  // Children keep their plain names; only the top of the copy gets the suffix.
  for (const auto& child : m_children) child->CopyInto(copy.AddChild(child->m_name));
}

void Node::Destroy() {
  if (m_destroyed) return;
  // Runs before Detach, so OnDestroy can still reach the parent and the full path.
  End();
  // A step that End ran may have destroyed an ancestor; the node leaves that one all the same.
  Registry::Get<Scene>().m_destroyed.push_back(Detach());
}

void Node::End() {
  const std::vector<Node*> nodes = Descendants();
  for (Node* node : nodes) {
    // Marking every node before any callback makes a nested Destroy or SetParent on one of them
    // return at once, which keeps the pointers in `nodes` valid.
    node->m_destroyed = true;
    node->m_lifetime.reset();
  }
  RefreshActive();
  for (Node* node : nodes) {
    // Goes by index and reads the size anew, because a callback may add a component and so
    // reallocate the vector.
    for (std::size_t i = 0; i < node->m_components.size(); ++i) {
      Component& component = *node->m_components[i];
      // The flag is cleared before the call, so OnDestroy runs once even if a callback destroys an
      // ancestor and End walks this node again.
      if (std::exchange(component.m_created, false)) Guarded([&] { component.OnDestroy(); });
    }
  }
}

std::weak_ptr<void> Node::Lifetime() const {
  // The token is made on first request. After destruction none is made, and the caller gets a
  // pointer that has already expired.
  if (!m_lifetime && !m_destroyed) m_lifetime = std::make_shared<char>();
  return m_lifetime;
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + '/' + m_name : m_name; }

void Node::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  RefreshActive();
}

// The whole subtree changes state before any step runs, so that a step sees its neighbours as they are going to be.
void Node::RefreshActive() {
  // Nested calls share this one stack, each using the part above its own `first`. If this call
  // holds entries 0 to 2 and a callback hides a node with two components, the inner call uses 3
  // and 4, then cuts back to 3. Access is by index since such a push may reallocate.
  std::vector<Component*>& pending = Registry::Get<Scene>().m_changing;
  const std::size_t first = pending.size();
  MarkActive(pending);
  for (std::size_t i = first, last = pending.size(); i < last; ++i) pending[i]->RefreshActive();
  pending.resize(first);
}

void Node::MarkActive(std::vector<Component*>& changed) {
  const bool active = m_activeSelf && !m_destroyed && (!m_parent || m_parent->m_activeInScene);
  // Activity below depends on this node's, so if it stays the same the walk can stop here.
  if (active == m_activeInScene) return;
  m_activeInScene = active;
  for (const auto& component : m_components) changed.push_back(component.get());
  for (const auto& child : m_children) child->MarkActive(changed);
}

// Nodes at the top do have m_parent set, to the scene's root, which alone has none. They report
// null so that the root stays hidden.
Node* Node::Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }

void Node::SetParent(Node* parent, Keep keep) {
  Node& target = parent ? *parent : Scene::Root();
  if (&target == m_parent || m_destroyed) return;
  if (target.IsWithin(*this)) {
    Log::Error("{} cannot be put below itself", Path());
    return;
  }
  // World placement depends on the old parent, so it is read before Detach.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  target.Adopt(Detach());
  // The cached matrices still include the old parent, even where the local values stay the same.
  MarkMoved();
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a target of scale 3 becomes 2 locally. An axis on which the target
    // has no scale keeps its old local value.
    SetLocalScale(Divide(scale, target.WorldScale(), m_scale));
  }
  for (const auto& component : m_components) component->OnParentChanged(keep == Keep::World);
  // Comes last, so components hear of the new parent before any change of activity that it brings.
  RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) { return Adopt(std::unique_ptr<Node>(new Node(std::move(name)))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->m_parent = this;
  return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = m_parent->m_children;
  // SiblingIndex searches through m_parent, so the place is found before that is cleared.
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  m_parent = nullptr;
  return self;
}

int Node::SiblingIndex() const {
  if (!m_parent) return 0;
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!m_parent) return;
  auto& siblings = m_parent->m_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, m_parent->ChildCount() - 1);
  // Rotating moves one child and shifts those between, keeping their order. In A B C D, moving A
  // to 2 gives B C A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetAsLastSibling() {
  if (m_parent) SetSiblingIndex(m_parent->ChildCount() - 1);
}

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (const auto& child : m_children) {
    if (child->m_name != name) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name, so a failed search goes on to the next match: "a/b" is found
    // under the second "a" if the first has no "b".
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node& Node::Get(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw ContentError(fmt::format("{} has no child \"{}\"", Path(), path));
  return *node;
}

void Node::ThrowMissing(std::string_view path, std::string_view component) const {
  throw ContentError(fmt::format("{} has no {}", Get(path).Path(), component));
}

std::vector<Node*> Node::Descendants() {
  std::vector<Node*> nodes;
  const auto collect = [&nodes](const auto& self, Node& node) -> void {
    nodes.push_back(&node);
    for (const auto& child : node.m_children) self(self, *child);
  };
  collect(collect, *this);
  return nodes;
}

Component& Node::Attach(Maker make) {
  Component& component = *m_components.emplace_back(make());
  component.m_node = this;
  // Kept so that CopyInto can make a component of the same class without knowing its type.
  component.m_make = make;
  return component;
}

void Node::Notify(void (Component::*step)()) {
  // The count is taken once, so components added by a callback do not get this notification.
  for (std::size_t i = 0, count = m_components.size(); i < count; ++i) {
    Component& component = *m_components[i];
    if (component.m_active) Guarded([&] { (component.*step)(); });
  }
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(m_position, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(m_rotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(m_scale, scale) != scale) MarkMoved();
}

// Everything below a moved node is marked too, so the walk can stop at one that is marked already.
void Node::MarkMoved() {
  if (m_moved) return;
  m_moved = true;
  for (const auto& child : m_children) child->MarkMoved();
}

Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

Vec3 Node::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  // The conjugate inverts a unit quaternion, which takes the parent's rotation out. Normalizing
  // keeps rounding errors from building up.
  SetLocalRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation));
}

const Mat4& Node::WorldMatrix() const {
  if (m_moved) {
    const glm::mat3 axes = glm::mat3_cast(m_rotation);
    const Mat4 local(Vec4(axes[0] * m_scale.x, 0), Vec4(axes[1] * m_scale.y, 0), Vec4(axes[2] * m_scale.z, 0),
                     Vec4(m_position, 1));
    // Asking the parent first brings all ancestors up to date, so a node with a current matrix
    // never sits below an outdated one. MarkMoved relies on this when it stops early.
    m_world = m_parent ? m_parent->WorldMatrix() * local : local;
    m_moved = false;
  }
  return m_world;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  // Undoes the levels from the root down, and in each one position, then rotation, then scale.
  // With position 10 and scale 2 on an axis, no rotation and no parent, 14 becomes 2.
  const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
  return Divide(glm::conjugate(m_rotation) * (inParent - m_position), m_scale, Vec3(0));
}

}  // namespace pebblor
