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

// What play holds in memory, because it moves too often to be written at each change (the machines' sand, the
// stations' bricks, the orders' bricks and time, the auto areas' sand and the gem stations), is written at these
// moments, and at no others. Each also notes the time, in the same frame and so the same transaction, so that a kill
// loses at most the seconds since the last of them, and no second is both kept as play and paid as time away:
// - the beat of play, every 5 s (in Update);
// - each sale, as the wallet is written (SaveAtSale);
// - leaving: a loss of focus or a quit (OnPause);
// - a change of world, once the old world's scene has ended what was under way (SaveAtWorldChange).
// Everything else, the wallets, levels, orders' fields, missions and the rest, writes itself at each change.

// The central tick. It may run before start-up; the economy moves only during play.
void Update();
void SaveAtSale();
void OnPause(bool paused);
void SaveAtWorldChange();

}  // namespace pebblor::Model
