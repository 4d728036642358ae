#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

enum class ChestRarity { Free = 1, Rare, Epic, Legendary, FreeMgr };
BOOST_DESCRIBE_ENUM(ChestRarity, Free, Rare, Epic, Legendary, FreeMgr)

enum class ChestRewardType { Manager, Cash };

// Whether the window shows a chest as it is opened, or again, at a start after the game stopped while it showed.
enum class ChestShowing { First, Again };

// One thing that came out of a chest.
struct ChestRewardData {
  ChestRewardType rewardType = ChestRewardType::Manager;
  // The card of a `Manager` line.
  int rewardID = 0;
  // Pieces of that card, or gold.
  double rewardCount = 0;
  // What the card held before these pieces were added, for the window to show them arriving.
  int lastLv = 0;
  int lastPiece = 0;
};

}  // namespace pebblor
