/*
 * Fills a window's settings from its template's properties, turning the names of layers and
 * animations into enumerators and reading the other values with the header's defaults behind them.
 */
#include "framework/windows/WindowInfo.h"

namespace pebblor {

namespace {

OpenAnimType ReadAnimType(const Props& props, std::string_view key) {
  using enum OpenAnimType;
  return props.Choose<OpenAnimType>(key, {{"None", None},
                                          {"Position", Position},
                                          {"Scale", Scale},
                                          {"Alpha", Alpha},
                                          {"ScaleAndAlpha", ScaleAndAlpha},
                                          {"Custom", Custom}});
}

}  // namespace

void WindowInfo::Load(const Props& props) {
  using enum WindowType;
  // Each key that is read below is also in this list, so a new setting goes in both places.
  props.Expect({"windowType", "openAnimType", "closeAnimType", "animTime", "closeOnEmpty", "mask", "defaultPos",
                "openPos", "group"});
  windowType = props.Choose<WindowType>("windowType",
                                        {{"Normal", Normal}, {"Modal", Modal}, {"Tips", Tips}, {"System", System}});
  openAnimType = ReadAnimType(props, "openAnimType");
  closeAnimType = ReadAnimType(props, "closeAnimType");
  // From here on, each field's initial value is handed in as its own fallback, which keeps these
  // defaults in the header.
  animTime = props.Get("animTime", animTime);
  closeOnEmpty = props.Get("closeOnEmpty", closeOnEmpty);
  mask = props.Get("mask", mask);
  defaultPos = props.Get("defaultPos", defaultPos);
  openPos = props.Get("openPos", openPos);
  group = props.Get("group", group);
}

}  // namespace pebblor
