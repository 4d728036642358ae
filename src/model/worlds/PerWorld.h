#pragma once

#include <memory>
#include <ranges>
#include <vector>

#include "model/worlds/RefWorld.h"
#include "model/worlds/WorldMgr.h"

namespace pebblor {

// One T for each row of the world table, made from the world's id. They never move.
template <class T>
class PerWorld {
 public:
  void Build() {
    for (const RefWorld& row : RefWorld::Rows()) Add(row.index);
    // The game falls back on the first world, so that one exists even when the table is damaged.
    if (!Find(WorldMgr::kFirstWorldID)) Add(WorldMgr::kFirstWorldID);
  }

  // Both are null for a world without a row, and before Build.
  T* Find(int worldID) const {
    for (const Entry& entry : m_entries) {
      if (entry.worldID == worldID) return entry.value.get();
    }
    return nullptr;
  }
  T* Current() const { return Find(WorldMgr::Instance().CurWorldID()); }

  // A range of `T&`, in table order.
  auto All() const {
    return std::views::transform(m_entries, [](const Entry& entry) -> T& { return *entry.value; });
  }

 private:
  struct Entry {
    int worldID;
    std::unique_ptr<T> value;
  };

  void Add(int worldID) { m_entries.push_back({worldID, std::make_unique<T>(worldID)}); }

  std::vector<Entry> m_entries;
};

}  // namespace pebblor
