#pragma once

#include <string_view>
#include <vector>

namespace pebblor {

class Node;

// The children whose name contains `part`, in order.
std::vector<Node*> ChildrenNamed(const Node& parent, std::string_view part);
// `root` and all below it that carry the tag, parents first.
std::vector<Node*> NodesTagged(Node& root, std::string_view tag);

}  // namespace pebblor
