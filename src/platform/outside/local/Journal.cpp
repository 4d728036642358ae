/*
 * Turns each event into one line of JSON and appends it to a file that is swapped out before it
 * grows past its cap. Write checks the folder and the player's consent at every call, so a refusal
 * counts from the next event on.
 */
#include "platform/outside/local/Journal.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/outside/local/LocalConsent.h"

namespace pebblor::Journal {
namespace {

using Json = nlohmann::ordered_json;

// Kept in the Registry to remember that the warning about a failed write was given, so it isn't
// repeated for each event.
struct Complaint {
  bool made = false;
};

Json ObjectOf(const EventParams& params) {
  Json object = Json::object();
  for (const auto& [name, value] : params) {
    // A name that occurs twice keeps its first place in the object but takes the last value.
    object[name] = std::visit([](const auto& v) { return Json(v); }, value.value);
  }
  return object;
}

// Without indentation the output stays on one line. Invalid UTF-8 is replaced, where the default
// handler would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void Append(const std::filesystem::path& folder, const std::string& line) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(folder / kFile, error);
  // With 524,200 bytes in the file, a line of 100 reaches the cap of 524,288, so the file is moved
  // aside and the line starts a new one. When there is no file yet, its size gives an error and
  // nothing is moved.
  if (!error && size + line.size() >= kMaxBytes) std::filesystem::rename(folder / kFile, folder / kOlderFile, error);
  std::ofstream file(folder / kFile, std::ios::app | std::ios::binary);
  file << line << '\n' << std::flush;
  if (!file && !std::exchange(Registry::Get<Complaint>().made, true)) {
    Log::Warning("Cannot write to {}", (folder / kFile).string());
  }
}

}  // namespace

void Write(std::string_view service, std::string_view name, const EventParams& params) {
  const std::filesystem::path& folder = Engine::Current().Options().saveDir;
  if (folder.empty() || LocalConsent::WasRefused()) return;
  Append(folder, Dump({{"service", service}, {"name", name}, {"params", ObjectOf(params)}}));
}

std::string ToJson(const EventParams& params) { return Dump(ObjectOf(params)); }

}  // namespace pebblor::Journal
