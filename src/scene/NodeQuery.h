#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace pebblor {

class Node;

std::vector<Node*> ChildrenOf(const Node& parent);
// The children whose name contains `part`, in order.
std::vector<Node*> ChildrenNamed(const Node& parent, std::string_view part);
// `root` and all below it that carry the tag, parents first.
std::vector<Node*> NodesTagged(Node& root, std::string_view tag);

// Each hides the other nodes.
void ShowOnly(std::span<Node* const> nodes, int index);
void ShowFirst(std::span<Node* const> nodes, int count);

}  // namespace pebblor
