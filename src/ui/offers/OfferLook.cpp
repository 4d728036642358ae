/*
 * Looks up an offer's advert placement and sprites by type, in a constant table whose references
 * stay valid for the whole run.
 */
#include "ui/offers/OfferLook.h"

#include <array>

#include "framework/Util.h"
#include "ui/widgets/WorldAtlas.h"

namespace pebblor {

const OfferLook& OfferLook::Of(ADUpType type) {
  // In the order of ADUpType.
  static constexpr std::array<OfferLook, 3> kLooks{{
      {"MachineUp", {"car04", {}}, {"ship02", {}}},
      {"TruckUp", {"car03", Color::Rgb(0xFFD200)}, {"car03", Color::Rgb(0x007BFF)}},
      {"ForkliftUp", {"car01", Color::Rgb(0x004EFF)}, {"car01", Color::Rgb(0xCC53FF)}},
  }};
  return kLooks.at(static_cast<std::size_t>(type));
}

// The atlas is looked up at each call, so icons must be set again after a change of world.
void OfferLook::SetVehicle(Image* image, std::string_view sprite) { Util::SetSprite(image, sprite, WorldAtlas()); }

}  // namespace pebblor
