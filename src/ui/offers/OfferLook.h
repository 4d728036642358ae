#pragma once

#include <optional>
#include <string_view>

#include "model/boosts/BoostTypes.h"
#include "platform/base/Color.h"

namespace pebblor {

class Image;

// How a vehicle's offer is shown, and what its advert is called.
struct OfferLook {
  struct InStrip {
    std::string_view sprite;
    // Nothing keeps the template's colour.
    std::optional<Color> background;
  };

  static const OfferLook& Of(ADUpType type);
  // Shows one of the present world's vehicles.
  static void SetVehicle(Image* image, std::string_view sprite);

  std::string_view placement;
  // The window shows the land's sprite in every world.
  InStrip land;
  InStrip water;
};

}  // namespace pebblor
