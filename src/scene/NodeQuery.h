#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "framework/PointData.h"
#include "platform/render/Surface.h"

namespace pebblor {

std::vector<Node*> ChildrenOf(const Node& parent);
// The children whose name contains `part`, in order.
std::vector<Node*> ChildrenNamed(const Node& parent, std::string_view part);
// `root` and all below it that carry the tag, parents first.
std::vector<Node*> NodesTagged(Node& root, std::string_view tag);

// The node's component of that class, added if it has none, after its Init has run with `args`.
template <class T, class... Args>
T* Attach(Node& node, Args&&... args) {
  T& component = node.AddMissingComponent<T>();
  component.Init(std::forward<Args>(args)...);
  return &component;
}

// Each hides the other nodes.
void ShowOnly(std::span<Node* const> nodes, int index);
void ShowFirst(std::span<Node* const> nodes, int count);

// The box, in the node's own space, round the meshes of the node and all below it; with `shownOnly`, round those that
// are drawn. Its min lies above its max when there are none.
Bounds MeshBounds(Node& node, bool shownOnly = false);

// Gives it that position and rotation in the world.
void SetPose(Node& node, const PointData& pose);

}  // namespace pebblor
