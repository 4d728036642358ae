#pragma once

#include <string>

#include "model/worlds/WorldMgr.h"
#include "platform/base/Format.h"

namespace pebblor {

// The atlas of the pictures that go with a world's look. World 0 stands for the current one.
inline std::string WorldAtlas(int worldID = 0) {
  return Format("UI/World_{0}", WorldMgr::Instance().GetWorldModelID(worldID));
}

}  // namespace pebblor
