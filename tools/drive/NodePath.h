#pragma once

#include <string_view>
#include <vector>

namespace pebblor {

class Node;

// Finds active nodes by the end of their path, like "Win_BattleWindow/Root/Top/Btn_map". A name may leave out its
// "(Clone)", "*" is any name, and "Up01#2" is the second active sibling of that name.
namespace NodePath {

// In the order of the scene.
std::vector<Node*> FindAll(std::string_view path);
// The first of them. Throws DriveError when there is none.
Node& Get(std::string_view path);

}  // namespace NodePath
}  // namespace pebblor
