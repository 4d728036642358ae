#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pebblor {

class Material;
class Sprite;
class Template;
struct AudioClip;

// Where each kind of content lies under data/. A missing table, text, sprite, material or sound is logged as an error
// and yields nothing. A missing template is a fault of the content: it throws ContentError that names it.
namespace LocalAssetMgr {

std::optional<std::string> Load_RefData(std::string_view name);
// `file` includes its ending.
std::optional<std::string> Load_Asset(std::string_view folder, std::string_view file);

// The template of the window class `name`.
const Template& Load_UI(std::string_view name);
const Template& Load_UITemplate(std::string_view name);
const Template& Load_Template(std::string_view path);

// An atlas inside another, like "UI/World_2", needs to hold only the sprites that differ from the outer one's.
const Sprite* Load_UISprite(std::string_view atlas, std::string_view name);
Material* Load_Material(std::string_view folder, std::string_view name);
const AudioClip* Load_Music(std::string_view name);

}  // namespace LocalAssetMgr

}  // namespace pebblor
