/*
 * Turns short content names into paths under each kind's folder and loads them through the
 * platform. Optional content passes through Logged, which reports a miss and hands the empty
 * result on, so callers must check it; templates go through RequireTemplate and come back as
 * references.
 */
#include "framework/LocalAssetMgr.h"

#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/content/Resources.h"
#include "platform/core/Registry.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace pebblor::LocalAssetMgr {
namespace {

// Works for an optional as well as a pointer, since it only tests whether the asset is there.
template <class Asset>
Asset Logged(Asset asset, std::string_view loader, std::string_view path) {
  if (!asset) Log::Error("Failed {} from {}", loader, path);
  return asset;
}

}  // namespace

std::optional<std::string> Load_RefData(std::string_view name) {
  const std::string path = fmt::format("refdata/{}", name);
  return Logged(Resources::ReadFile(path + ".tsv"), "Load_RefData", path);
}

std::optional<std::string> Load_Asset(std::string_view folder, std::string_view file) {
  const std::string path = fmt::format("{}/{}", folder, file);
  // The log names the file without its ending; with no dot in the path, rfind gives npos and the
  // whole path is kept.
  return Logged(Resources::ReadFile(path), "Load_Asset", std::string_view(path).substr(0, path.rfind('.')));
}

const Template& Load_UI(std::string_view name) { return Resources::RequireTemplate(fmt::format("ui/Win_{}", name)); }

const Template& Load_UITemplate(std::string_view name) {
  return Resources::RequireTemplate(fmt::format("ui/Templates/{}", name));
}

const Template& Load_Template(std::string_view path) {
  return Resources::RequireTemplate(fmt::format("Templates/{}", path));
}

const Sprite* Load_UISprite(std::string_view atlas, std::string_view name) {
  const std::string path = fmt::format("Atlas/{}/{}", atlas, name);
  const Sprite* sprite = Sprite::Load(path);
  // For "UI/World_2" this tries "Atlas/UI/World_2/" and then "Atlas/UI/". It goes up one level
  // only, and the error, logged after both have failed, names the inner path.
  if (const std::size_t slash = atlas.rfind('/'); !sprite && slash != std::string_view::npos) {
    sprite = Sprite::Load(fmt::format("Atlas/{}/{}", atlas.substr(0, slash), name));
  }
  if (!sprite) Log::Error("Load_UISprite: sprite = {}, failed!", path);
  return sprite;
}

Material* Load_Material(std::string_view folder, std::string_view name) {
  const std::string path = fmt::format("{}/{}", folder, name);
  return Logged(Material::Load(path), "Load_Asset", path);
}

const AudioClip* Load_Music(std::string_view name) {
  const std::string path = fmt::format("Sound/{}", name);
  // Clips are loaded by the Audio object in the Registry, so that has to be registered before the
  // first call.
  return Logged(Registry::Get<Audio>().LoadClip(path), "Load_Music", path);
}

}  // namespace pebblor::LocalAssetMgr
