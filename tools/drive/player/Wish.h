#pragma once

#include <string>
#include <variant>
#include <vector>

#include "drive/player/ChainGauge.h"

namespace pebblor {

class AutoAreaInfo;
class BaseDataInfo;
class BuildingInfo;
class ResearchInfo;
class WorldInfo;

// Something that is for sale for gold, and what it is worth to the player.
struct Wish {
  // The lower the better: the gold to earn before it has been bought and has paid for itself.
  double Burden() const { return cost + cost / gain; }

  std::variant<const BaseDataInfo*, const ResearchInfo*, const BuildingInfo*, const AutoAreaInfo*, const WorldInfo*>
      item;
  std::string name;
  double cost = 0;
  // The share by which it is thought to raise the income, or what that would feel like.
  double gain = 0;
};

// All that is for sale in the current world, the best first.
std::vector<Wish> ListWishes(ChainLink bottleneck);

// The site that is being built on or is the next to buy; null when the town is complete.
const BuildingInfo* CurSite();

}  // namespace pebblor
