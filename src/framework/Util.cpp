/*
 * Wires up buttons, labels and images for the interface, with sprite lookups shared through one
 * cache in the registry.
 */
#include "framework/Util.h"

#include <unordered_map>

#include "framework/LocalAssetMgr.h"
#include "framework/SoundMgr.h"
#include "framework/components/LangProxy.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor::Util {
namespace {

// Remembers misses too.
struct SpriteDic : std::unordered_map<std::string, const Sprite*> {};

const Sprite* FindSprite(std::string_view atlas, std::string_view name) {
  // Inserts a null entry for a new key. A failed load leaves it null, so later calls return null
  // without loading or logging again.
  const auto [entry, isNew] = Registry::Get<SpriteDic>().try_emplace(fmt::format("{}/{}", atlas, name));
  if (isNew) {
    entry->second = LocalAssetMgr::Load_UISprite(atlas, name);
    if (!entry->second) Log::Error("Sprite is null {}", entry->first);
  }
  return entry->second;
}

}  // namespace

void OnClick(Button& button, Action action) {
  button.onClick.AddListener([action = std::move(action)] {
    SoundMgr::PlayClick();
    action();
  });
}

void SetTextList(Text* label, std::string_view key, std::span<const FormatArg> args) {
  // A label keeps a single LangProxy, so a repeated call gives new data to the one already there.
  if (label) label->GetNode().AddMissingComponent<LangProxy>().SetData(key, args);
}

void SetSprite(Image* image, std::string_view spriteName, std::string_view atlasName, bool setNative) {
  if (!image) return;
  image->SetSprite(FindSprite(atlasName, spriteName));
  // Must follow SetSprite, since the native size is that of the sprite now shown.
  if (setNative) image->SetNativeSize();
}

}  // namespace pebblor::Util
