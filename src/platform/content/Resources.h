#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/Props.h"

namespace pebblor {

class Template;

// The files under data/, by their path from there. What is missing yields nothing and is not logged: the caller knows
// what it means. A path that leads out of the data folder is missing. The game needs every template that it asks for,
// and asks with RequireTemplate.
namespace Resources {

// The data folder beside the program, or the installed one. Throws StartError when there is neither.
std::filesystem::path FindDataDir();

// `path` includes the file's ending.
std::optional<std::filesystem::path> Locate(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);

// What `path`.lua returns. The file runs once; when it fails, the error is logged and the result is nothing.
Props LoadProps(std::string_view path);
// The template in `path`.lua, kept until the engine ends.
const Template* LoadTemplate(std::string_view path);
// The same, where a template that is missing or does not run throws ContentError that names it.
const Template& RequireTemplate(std::string_view path);

}  // namespace Resources
}  // namespace pebblor
