#pragma once

#include <string>
#include <string_view>

#include "model/areas/AreaTypes.h"

namespace pebblor {

class AreaInfo;

// All that sets one stat's row apart from the others.
struct StatLook {
  // The number pattern of the value in the description; empty for a description without one.
  std::string_view valuePattern;
  // Added to the value that is shown.
  float valueOffset = 0;
  // The description names the world's sand carrier, before any value.
  bool namesVehicle = false;
  // A level can be had for an advert.
  bool takesFreeUpgrade = false;
  // 0 is as many as the row and the cap allow.
  int starCount = 0;
};

StatLook LookOf(StatKey stat);
// Where the icons of that area's stats are.
std::string StatIconAtlas(const AreaInfo& area);

}  // namespace pebblor
