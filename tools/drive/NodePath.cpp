/*
 * Walks the active part of the scene, parents before children, and keeps the nodes whose own name
 * and ancestors' names match the steps of a path. Steps are compared from the last one upwards, so
 * a path may begin at any depth.
 */
#include "drive/NodePath.h"

#include "drive/DriveError.h"
#include "platform/base/Format.h"
#include "platform/core/Scene.h"

namespace pebblor::NodePath {
namespace {

bool IsNamed(const Node& node, std::string_view name) {
  const std::string_view own = node.Name();
  // "Up" matches "Up" and "Up(Clone)" but not "Up01".
  return name == "*" || (own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)"));
}

bool Matches(const Node& node, std::string_view step) {
  const std::size_t mark = step.rfind('#');
  const std::string_view name = step.substr(0, mark);
  if (!IsNamed(node, name)) return false;
  if (mark == std::string_view::npos) return true;
  int place = 0;
  for (const Node& sibling : (node.Parent() ? *node.Parent() : Scene::Root()).Children()) {
    // The node counts itself before the loop stops, so places begin at 1. Among an active "Up01",
    // an inactive "Up01" and an active "Up01(Clone)", the last is "Up01#2".
    place += sibling.ActiveSelf() && IsNamed(sibling, name);
    if (&sibling == &node) break;
  }
  return place == ParseInt(step.substr(mark + 1));
}

bool EndsWith(const Node* node, std::span<const std::string_view> steps) {
  return steps.empty() ||
         (node && Matches(*node, steps.back()) && EndsWith(node->Parent(), steps.first(steps.size() - 1)));
}

void Collect(const Node& parent, std::span<const std::string_view> steps, std::vector<Node*>& found) {
  for (Node& node : parent.Children()) {
    if (!node.ActiveSelf()) continue;
    if (EndsWith(&node, steps)) found.push_back(&node);
    Collect(node, steps, found);
  }
}

}  // namespace

std::vector<Node*> FindAll(std::string_view path) {
  std::vector<Node*> found;
  Collect(Scene::Root(), Split(path, '/'), found);
  return found;
}

Node& Get(std::string_view path) {
  const std::vector<Node*> found = FindAll(path);
  if (found.empty()) throw DriveError(Format("no active node's path ends in \"{0}\"", path));
  return *found.front();
}

}  // namespace pebblor::NodePath
