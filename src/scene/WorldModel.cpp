/*
 * Takes nodes from the pool and answers questions about the current world, which is looked up on
 * each call and not kept here, so a world change needs no refresh in this code.
 */
#include "scene/WorldModel.h"

#include <fmt/format.h>

#include "framework/ObjectPool.h"
#include "model/research/ResearchMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Node.h"

namespace pebblor {

Node& SpawnPooled(std::string_view folder, std::string_view name, Node& parent) {
  return ObjectPool::Instance().Get(folder, name, &parent, true);
}

Node& SpawnWorldModel(std::string_view folder, std::string_view name, Node& parent) {
  return ObjectPool::Instance().Get(folder, fmt::format("{}_{}", name, WorldMgr::Instance().GetWorldModelID()), &parent,
                                    false);
}

void ShowWorldVariants(const Node& model) {
  for (Node& child : model.Children()) {
    if (model.Name() == "Variants") {
      // Sibling indexes start at 0 and model ids at 1, so id 2 shows the child at index 1 and
      // hides its siblings.
      child.SetActive(child.SiblingIndex() + 1 == WorldMgr::Instance().GetWorldModelID());
    } else {
      ShowWorldVariants(child);
    }
  }
}

bool InWaterWorld() { return WorldMgr::Instance().CurWorldType() == WorldType::Water; }

bool IsResearched(int row) {
  return ResearchMgr::Instance().CheckResearchUnlock(WorldMgr::Instance().CurWorldID(), row);
}

}  // namespace pebblor
