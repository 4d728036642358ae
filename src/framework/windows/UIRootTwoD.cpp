/*
 * Finds a layer's canvas by name; the names must stand in the order of WindowType's enumerators.
 */
#include "framework/windows/UIRootTwoD.h"

#include <array>

namespace pebblor {

Node& UIRootTwoD::CanvasOf(WindowType type) const {
  static constexpr std::array kCanvasNames{"NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel"};
  return GetNode().Get(kCanvasNames.at(static_cast<std::size_t>(type)));
}

}  // namespace pebblor
