/*
 * Keeps the current world and its type in step. Init restores the saved id, and ChangeWorld
 * switches to another, tells listeners, saves and enters the loading state.
 */
#include "model/worlds/WorldMgr.h"

#include "framework/GameStateMgr.h"
#include "framework/bus/Send.h"
#include "model/Model.h"
#include "model/worlds/RefWorld.h"

namespace pebblor {
namespace {

constexpr int kModelVariants = 3;

}  // namespace

void WorldMgr::Init() {
  m_curWorldID.Load(kCurWorldKey, kFirstWorldID);
  if (!RefWorld::Find(m_curWorldID)) {
    Log::Warning("The saved world {} does not exist", CurWorldID());
    m_curWorldID.SetUnsaved(kFirstWorldID);
  }
  RefreshWorldType();

  for (const RefWorld& row : RefWorld::Rows()) {
    WorldInfo& world = m_worldList.emplace_back(row);
    if (row.index == kFirstWorldID && !world.IsUnlock()) world.SetIsUnlock(true);
  }
}

void WorldMgr::ChangeWorld(int worldID) {
  if (worldID == CurWorldID()) return;
  // Id and type both change before WorldChange is sent, so listeners read the new world.
  m_curWorldID = worldID;
  RefreshWorldType();
  Send::SendMsg(SendType::WorldChange);
  Model::SaveAtWorldChange();
  GameStateMgr::Instance().SwitchState(GameState::Loading);
}

int WorldMgr::GetWorldModelID(int worldID) const {
  // Worlds 1, 2 and 3 give 1, 2 and 3, and world 4 gives 1 again. World 6 leaves remainder 0,
  // which stands for 3.
  const int variant = (worldID == 0 ? CurWorldID() : worldID) % kModelVariants;
  return variant == 0 ? kModelVariants : variant;
}

void WorldMgr::RefreshWorldType() {
  if (const RefWorld* row = RefWorld::GetRef(m_curWorldID)) m_worldType = row->worldType;
}

}  // namespace pebblor
