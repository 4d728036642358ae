/*
 * Turns the tables of a content file into live nodes. Make adds the top node, and Build fills in
 * each node's own fields, then its components, then its children, recursively. Errors gather their
 * place on the way out: `scale = "big"` ends as the file, "node" with its path, then "scale:
 * expected 3 numbers".
 */
#include "platform/content/Template.h"

#include <algorithm>
#include <map>

#include "platform/base/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace pebblor {
namespace {

struct ComponentType {
  std::size_t order;
  std::unique_ptr<Component> (*make)();
};

struct ComponentTypes {
  std::map<std::string, ComponentType, std::less<>> byName;
  bool skipUnknown = false;
};

bool IsNode(const Props& props) { return props.IsTable() && !props.Items().empty() && props.Items()[0].IsString(); }

std::string NameOf(const Props& node) { return node.Items()[0].As<std::string>(); }

// Nil and false count as absent, so a condition in the content can leave out a component or a
// child.
bool IsSkipped(const Props& props) { return props.IsNil() || (props.IsBool() && !props.As<bool>()); }

// The capital first letter is what separates components from the node's own fields, so a component
// registered under a lower-case name could not be used.
bool NamesComponent(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

[[noreturn]] void ThrowAt(const Node& node, std::string_view problem) {
  throw ContentError(fmt::format("node {}: {}", node.Path(), problem));
}

}  // namespace

Node& Template::Make(Node* parent) const {
  if (!IsNode(m_root)) throw ContentError(m_file + ": a template returns a node, a table that begins with its name");
  Node& node = (parent ? *parent : Scene::Root()).AddChild(NameOf(m_root) + "(Clone)");
  try {
    Build(node, m_root);
  } catch (const ContentError& error) {
    // Removes the half-built tree, so a failed template leaves no partial copy in the scene.
    node.Destroy();
    throw ContentError(fmt::format("{}: {}", m_file, error.what()));
  }
  // Comes last, when all children and components of the tree exist.
  node.RefreshActive();
  return node;
}

Node* Template::Instantiate(Node* parent) const {
  try {
    return &Make(parent);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

void Template::Register(std::string_view name, Node::Maker make) {
  auto& types = Registry::Get<ComponentTypes>().byName;
  types.emplace(name, ComponentType{types.size(), make});
}

void Template::SkipUnknownComponents() { Registry::Get<ComponentTypes>().skipUnknown = true; }

// The try block leaves out the children, whose errors already carry their own node's path;
// otherwise each ancestor would add its path too.
void Template::Build(Node& node, const Props& props) {
  try {
    LoadNode(node, props);
    LoadComponents(node, props);
  } catch (const ContentError& error) {
    ThrowAt(node, error.what());
  }
  // Item 0 is the node's name.
  BuildChildren(node, props.Items().subspan(1));
}

void Template::LoadNode(Node& node, const Props& props) {
  for (const auto& [key, value] : props.Fields()) {
    if (key == "pos") {
      node.m_position = props.Get<Vec3>(key);
    } else if (key == "rot") {
      node.m_rotation = FromEuler(props.Get<Vec3>(key));
    } else if (key == "scale") {
      node.m_scale = props.Get<Vec3>(key);
    } else if (key == "active") {
      node.m_activeSelf = props.Get<bool>(key);
    } else if (key == "tag") {
      node.m_tag = props.Get<std::string>(key);
    } else if (key == "layer") {
      node.m_layer = props.Get<int>(key);
    } else if (!NamesComponent(key)) {
      throw ContentError(key + ": unknown field");
    }
  }
}

void Template::LoadComponents(Node& node, const Props& props) {
  const auto& [types, skipUnknown] = Registry::Get<ComponentTypes>();
  // Finds every type before attaching any, so an unknown name throws before a component is made.
  // The pointers lead into the pooled table, which outlives this call.
  std::vector<std::pair<ComponentType, const Props::Field*>> wanted;
  for (const Props::Field& field : props.Fields()) {
    if (!NamesComponent(field.first) || IsSkipped(field.second)) continue;
    const auto type = types.find(field.first);
    if (type == types.end() && skipUnknown) continue;
    if (type == types.end()) throw ContentError(field.first + ": unknown component");
    wanted.emplace_back(type->second, &field);
  }
  // Fields come sorted by name, which would put Canvas before Rect; this restores the order of
  // registration.
  std::ranges::sort(wanted, {}, [](const auto& entry) { return entry.first.order; });

  for (const auto& [type, field] : wanted) {
    try {
      Component& component = node.Attach(type.make);
      component.m_props = field->second;
      // Throws unless the value is a table, so `Canvas = true` is an error and `Canvas = {}` takes
      // the defaults.
      component.m_enabled = field->second.Get("enabled", true);
      component.Load(field->second);
    } catch (const ContentError& error) {
      throw ContentError(field->first + ": " + error.what());
    }
  }
}

void Template::BuildChildren(Node& parent, std::span<const Props> items) {
  for (const Props& item : items) {
    if (IsNode(item)) {
      Build(parent.AddChild(NameOf(item)), item);
    } else if (item.IsTable() && item.Fields().empty()) {
      // A list without fields is spliced in where it stands, at any depth, and an empty one adds
      // nothing.
      BuildChildren(parent, item.Items());
    } else if (!IsSkipped(item)) {
      ThrowAt(parent, "a child is neither a node, which begins with its name, nor a list of nodes");
    }
  }
}

}  // namespace pebblor
