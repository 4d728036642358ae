/*
 * Finds nodes by name or tag, shows them by index, poses them and measures their meshes. The lists
 * hold plain pointers and do not keep the nodes alive.
 */
#include "scene/NodeQuery.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace pebblor {

// An empty part is found at position 0 of any name, so no child is left out.
std::vector<Node*> ChildrenOf(const Node& parent) { return ChildrenNamed(parent, {}); }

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

void ShowOnly(std::span<Node* const> nodes, int index) {
  // An index outside the list, such as -1, hides them all.
  for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i == index);
}

void ShowFirst(std::span<Node* const> nodes, int count) {
  for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i < count);
}

void SetPose(Node& node, const PointData& pose) {
  node.SetPosition(pose.pos);
  node.SetEuler(pose.euler);
}

Bounds MeshBounds(Node& node, bool shownOnly) {
  Bounds local;
  for (MeshRenderer* mesh : node.GetComponentsInChildren<MeshRenderer>()) {
    if (shownOnly && !mesh->IsActive()) continue;
    const Bounds& box = mesh->GetMesh().GetBounds();
    if (box.min.x > box.max.x) continue;
    // Once rotated, min and max alone no longer bound the box, so all eight corners are converted.
    // Bits 1, 2 and 4 choose x, y and z: corner 5 is max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                       corner & 4 ? box.max.z : box.min.z};
      local.Add(node.ToLocal(mesh->GetNode().ToWorld(point)));
    }
  }
  return local;
}

}  // namespace pebblor
