/*
 * Reads materials from content files and caches them by path in the registry, where Load hands out
 * pointers to the cached values. Changing a loaded material therefore changes it for everyone who
 * holds it.
 */
#include "platform/render/Material.h"

#include <map>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/content/Resources.h"
#include "platform/core/Registry.h"

namespace pebblor {
namespace {

constexpr Material kPlain;

struct LoadedMaterials {
  // A map does not move its entries when it grows, so pointers from Load stay valid. An empty
  // optional remembers a path that gave no material.
  std::map<std::string, std::optional<Material>, std::less<>> byPath;
};

std::optional<Material> Read(std::string_view path) {
  const Props props = Resources::LoadProps(path);
  // No properties means no material, which is not logged here, unlike a mistake in the values.
  if (props.IsNil()) return std::nullopt;
  try {
    return Material(props);
  } catch (const ContentError& error) {
    Log::Error("{}.lua: {}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace

Material::Material(const Props& props) {
  props.Expect({"color", "tint", "glow", "unlit", "pattern", "accent", "tile", "stripes", "scroll", "grey"});
  m_color = props.Get("color", m_color);
  m_tint = props.Choose<Tint>("tint", {{"multiply", Tint::Multiply}, {"paint", Tint::Paint}, {"cover", Tint::Cover}});
  // `unlit` wins over `glow`, which is otherwise held to 0 to 1.
  m_glow = props.Get("unlit", false) ? 1 : Clamp01(props.Get("glow", m_glow));
  m_pattern = props.Choose<Pattern>("pattern", {{"none", Pattern::None},
                                                {"stripes", Pattern::Stripes},
                                                {"chevrons", Pattern::Chevrons},
                                                {"water", Pattern::Water},
                                                {"foam", Pattern::Foam}});
  m_accent = props.Get("accent", m_accent);
  m_tile = props.Get("tile", m_tile);
  m_stripes = props.Get("stripes", m_stripes);
  m_scroll = props.Get("scroll", m_scroll);
  m_grey = props.Get("grey", m_grey);
  if (m_tile <= 0) throw ContentError("tile: must be above 0");
}

Material* Material::Load(std::string_view path) {
  auto& loaded = Registry::Get<LoadedMaterials>().byPath;
  auto found = loaded.find(path);
  // Failures are stored as well, so a bad path is read and logged once, not on each call.
  if (found == loaded.end()) found = loaded.emplace(path, Read(path)).first;
  return found->second ? &*found->second : nullptr;
}

Material& Material::Require(std::string_view path) {
  Material* material = Load(path);
  if (!material) throw ContentError(fmt::format("no material '{}'", path));
  return *material;
}

const Material& Material::Plain() { return kPlain; }

}  // namespace pebblor
