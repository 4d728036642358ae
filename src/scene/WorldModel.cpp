#include "scene/WorldModel.h"

#include <fmt/format.h>

#include "framework/ObjectPool.h"
#include "model/worlds/WorldMgr.h"
#include "platform/content/Props.h"

namespace pebblor {

Node& SpawnWorldModel(std::string_view folder, std::string_view name, Node& parent) {
  const std::string variant = fmt::format("{}_{}", name, WorldMgr::Instance().GetWorldModelID());
  Node* model = ObjectPool::Instance().Get(folder, variant, &parent, false);
  if (!model) throw ContentError(fmt::format("the scene needs the template {}/{}", folder, variant));
  return *model;
}

}  // namespace pebblor
