/*
 * Finds, reads and runs the files of the data folder and remembers the results. LoadTemplate
 * builds on LoadProps, which runs `path`.lua through the ContentReader; both keep what they get in
 * the one Loaded object of the Registry. A failure becomes nil and then a null pointer, until
 * RequireTemplate turns it into an exception.
 */
#include "platform/content/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/base/StartError.h"
#include "platform/content/ContentReader.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"

namespace pebblor::Resources {
namespace {

namespace fs = std::filesystem;

struct Loaded {
  std::map<std::string, Props, std::less<>> props;
  std::map<std::string, Template, std::less<>> templates;
};

std::string LuaFile(std::string_view path) { return std::string(path) + ".lua"; }

Props RunFile(const std::string& file) {
  const auto source = ReadFile(file);
  // A missing file gives nil without a log entry, unlike a file that fails to run.
  if (!source) return {};
  try {
    return Registry::Get<ContentReader>().Run(*source, file);
  } catch (const ContentError& error) {
    Log::Write(Log::Level::Error, error.what());
    return {};
  }
}

}  // namespace

fs::path FindDataDir() {
  std::error_code error;
  const fs::path programDir = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path beside = programDir / "data";
  const fs::path installed = programDir.parent_path() / "share/pebblor";
  for (const fs::path& folder : {beside, installed}) {
    if (fs::is_directory(folder / "lib", error)) return folder;
  }
  throw StartError(fmt::format("the game's data is neither in {} nor in {}", beside.string(), installed.string()));
}

std::optional<fs::path> Locate(std::string_view path) {
  const fs::path relative(path);
  // An absolute path has to be refused, since joining it to dataDir would discard dataDir. The
  // search compares whole path parts, so "a/../b" is refused and "a..b" is not.
  if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
    return std::nullopt;
  }
  fs::path file = Engine::Current().Options().dataDir / relative;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file;
}

std::optional<std::string> ReadFile(std::string_view path) {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

Props LoadProps(std::string_view path) {
  auto& loaded = Registry::Get<Loaded>().props;
  auto found = loaded.find(path);
  // A nil result is stored as well, so a broken file runs and logs its error once, not at each
  // request.
  if (found == loaded.end()) found = loaded.emplace(path, RunFile(LuaFile(path))).first;
  return found->second;
}

const Template* LoadTemplate(std::string_view path) {
  auto& loaded = Registry::Get<Loaded>().templates;
  if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
  const Props root = LoadProps(path);
  // Map entries stay in place when others are added, so the returned pointer stays valid. Nil
  // makes no entry here, but LoadProps already remembers it.
  return root.IsNil() ? nullptr : &loaded.emplace(path, Template(LuaFile(path), root)).first->second;
}

const Template& RequireTemplate(std::string_view path) {
  if (const Template* found = LoadTemplate(path)) return *found;
  // Locate separates the two cases: the file exists but gave nil, or there is no such file.
  throw ContentError(Locate(LuaFile(path)) ? fmt::format("the template {} does not load", path)
                                           : fmt::format("there is no template {}", path));
}

}  // namespace pebblor::Resources
