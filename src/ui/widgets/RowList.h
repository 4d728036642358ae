#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace pebblor {

class Node;

// Copies of one node, made beside it for a layout group to place. They are made on demand and never destroyed.
class RowList {
 public:
  RowList() = default;
  // Hides the template.
  explicit RowList(Node& rowTemplate);

  // A new last row, shown.
  Node& Add();
  // Shows the first `count` rows and hides the rest. Each row that has to be added goes to `onAdded` first.
  void Show(std::size_t count, const std::function<void(Node&)>& onAdded);

 private:
  Node* m_template = nullptr;
  std::vector<Node*> m_rows;
};

}  // namespace pebblor
