#pragma once

#include <algorithm>
#include <map>

#include "framework/Singleton.h"
#include "model/buildings/BuildingInfo.h"
#include "model/worlds/PerWorld.h"

namespace pebblor {

// The sites of one world's town. The scene decides how many there are, by asking for them.
class BuildingGroup {
 public:
  explicit BuildingGroup(int worldID) : m_worldID(worldID) {}

  BuildingInfo& GetInfo(int index) { return m_sites.try_emplace(index, m_worldID, index).first->second; }
  // Every site is complete, so no order can be done. False until the scene has asked for the sites.
  bool IsComplete() const {
    return !m_sites.empty() && std::ranges::all_of(m_sites, [](const auto& site) { return site.second.IsComplete(); });
  }
  // The first site that is not complete, which orders are for; the last site of the table once all are.
  BuildingInfo& CurSite();

 private:
  int m_worldID;
  std::map<int, BuildingInfo> m_sites;
};

// The towns of all worlds.
class BuildingMgr : public Singleton<BuildingMgr> {
 public:
  void Init() { m_groups.Build(); }

  // Both are null for a world without a row.
  BuildingGroup* GetGroup(int worldID) const { return m_groups.Find(worldID); }
  BuildingInfo* GetInfo(int worldID, int index) const {
    BuildingGroup* group = GetGroup(worldID);
    return group ? &group->GetInfo(index) : nullptr;
  }

 private:
  PerWorld<BuildingGroup> m_groups;
};

}  // namespace pebblor
