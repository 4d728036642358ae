#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/base/Format.h"
#include "platform/base/Signal.h"
#include "platform/core/Node.h"

namespace pebblor {

class Button;
class Image;
class Text;

// What windows and views do to their controls again and again.
namespace Util {

// Points `control` at the node or component at `path` below `root`. Throws ContentError when it is not there.
template <class T>
void Bind(const Node& root, T*& control, std::string_view path) {
  if constexpr (std::is_same_v<T, Node>) {
    control = &root.Get(path);
  } else {
    control = &root.Get<T>(path);
  }
}

// For the button's whole life: it plays the click, then runs `action`.
void OnClick(Button& button, Action action);

// Shows the translation of the English text `key`, with its "{0}" placeholders filled, and keeps it in the player's
// language from then on. A null label or an empty key changes nothing.
void SetTextList(Text* label, std::string_view key, std::span<const FormatArg> args);
template <class... Args>
void SetText(Text* label, std::string_view key, const Args&... args) {
  SetTextList(label, key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// Shows data/Atlas/`atlasName`/`spriteName`.svg. A missing sprite shows none, and is logged the first time.
void SetSprite(Image* image, std::string_view spriteName, std::string_view atlasName = "UI", bool setNative = false);

}  // namespace Util

}  // namespace pebblor
