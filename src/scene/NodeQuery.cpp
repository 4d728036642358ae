#include "scene/NodeQuery.h"

#include "platform/core/Node.h"

namespace pebblor {

std::vector<Node*> ChildrenNamed(const Node& parent, std::string_view part) {
  std::vector<Node*> found;
  for (Node& child : parent.Children()) {
    if (child.Name().find(part) != std::string::npos) found.push_back(&child);
  }
  return found;
}

std::vector<Node*> NodesTagged(Node& root, std::string_view tag) {
  std::vector<Node*> found = root.Descendants();
  std::erase_if(found, [tag](const Node* node) { return node->Tag() != tag; });
  return found;
}

}  // namespace pebblor
