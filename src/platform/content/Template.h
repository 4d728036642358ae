#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Props.h"
#include "platform/core/Node.h"

namespace pebblor {

// A tree of nodes as a content file describes it; docs/content.md gives the format.
class Template {
 public:
  Template(std::string file, Props root) : m_file(std::move(file)), m_root(root) {}

  // A copy named with "(Clone)" added, last among the children of `parent`, with the template's local placement. A
  // mistake in the template throws ContentError with its file and node.
  Node& Make(Node* parent = nullptr) const;
  // The same, for tools: the mistake is logged, and yields null.
  Node* Instantiate(Node* parent = nullptr) const;

  // Lets templates carry a T, under its class name unless another is given. The components of a node are made in the
  // order in which their classes were registered.
  template <class T>
  static void Register(std::string_view name = ClassName<T>()) {
    Register(name, &Node::Make<T>);
  }

  // For tools that draw templates without the game: a component that nobody registered is left out.
  static void SkipUnknownComponents();

 private:
  static void Register(std::string_view name, Node::Maker make);
  static void Build(Node& node, const Props& props);
  static void LoadNode(Node& node, const Props& props);
  static void LoadComponents(Node& node, const Props& props);
  static void BuildChildren(Node& parent, std::span<const Props> items);

  std::string m_file;
  Props m_root;
};

// Registers the components that the platform brings.
void RegisterPlatformComponents();

}  // namespace pebblor
