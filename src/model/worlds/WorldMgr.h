#pragma once

#include <span>
#include <vector>

#include "framework/Saved.h"
#include "framework/Singleton.h"
#include "model/worlds/WorldInfo.h"
#include "model/worlds/WorldType.h"

namespace pebblor {

// The worlds, and which of them is being played.
class WorldMgr : public Singleton<WorldMgr> {
 public:
  static constexpr int kFirstWorldID = 1;

  // A saved world that has no row reads as the first.
  void Init();

  int CurWorldID() const { return m_curWorldID; }
  WorldType CurWorldType() const { return m_worldType; }
  std::span<WorldInfo> WorldList() { return m_worldList; }

  // Sends WorldChange and goes through the loading screen. The caller sees to it that the world is unlocked.
  void ChangeWorld(int worldID);

  // Scales a world's prices and income. All worlds are alike.
  static constexpr float GetWorldMul(int /*worldID*/) { return 1; }
  // Which of the three looks a world has, from 1. World 0 stands for the current one.
  int GetWorldModelID(int worldID = 0) const;

 private:
  static constexpr const char* kCurWorldKey = "CurWorldID";

  void RefreshWorldType();

  Saved<int> m_curWorldID{kCurWorldKey, kFirstWorldID};
  WorldType m_worldType = WorldType::Land;
  std::vector<WorldInfo> m_worldList;
};

}  // namespace pebblor
