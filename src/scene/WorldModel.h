#pragma once

#include <string_view>

namespace pebblor {

class Node;

// Takes an object from the pool and puts it at the origin of `parent`. Throws ContentError when there is no template.
Node& SpawnPooled(std::string_view folder, std::string_view name, Node& parent);

// Takes the current world's look of a model from the pool: `name` "Machine" is "Machine_1", "Machine_2" or "Machine_3".
// Throws ContentError when there is no such template.
Node& SpawnWorldModel(std::string_view folder, std::string_view name, Node& parent);

// For a template that serves every world: under each node called "Variants", shows only the current world's child.
void ShowWorldVariants(const Node& model);

bool InWaterWorld();
// Whether the current world has that row of the research table.
bool IsResearched(int row);

}  // namespace pebblor
