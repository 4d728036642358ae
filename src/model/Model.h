#pragma once

#include <span>

#include "framework/tables/RefDataMgr.h"

// The life of the model as a whole. A Stage and a Screens must be in the registry before it starts.
namespace pebblor::Model {

// The item shop's table, which is loaded at once on the first frame.
void LoadBasicTables();
// All other tables, in loading order.
std::span<const RefDataMgr::Table> Tables();

// Start-up, once the tables are loaded, in this order. The settings and the camera come between the first two, and the
// scene is built between the last two.
void InitPlayer();
void InitWorlds();
void InitAdverts();

// Writes the counts that move too often to be written at each change: the machines' sand, the stations' bricks, the
// orders' bricks and time, the auto areas' sand and the gem stations. Play writes them every 5 s, and at each sale.
void SaveData();

// The central tick. It may run before start-up; the economy moves only during play.
void Update();
// Leaving is a loss of focus or a quit: it also writes the counters that are otherwise kept in memory.
void OnPause(bool paused);

}  // namespace pebblor::Model
