/*
 * Collects entries as one-line JSON strings, each stamped with the time and the world at the
 * moment of noting, until Take hands them over and leaves the list empty.
 */
#include "drive/player/Diary.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/worlds/WorldMgr.h"
#include "platform/core/Time.h"

namespace pebblor {

void Diary::Note(std::string_view kind, std::string_view what) { Note(kind, what, nlohmann::ordered_json::object()); }

void Diary::Note(std::string_view kind, std::string_view what, const nlohmann::ordered_json& details) {
  nlohmann::ordered_json entry{{"time", std::lround(Time::UnscaledNow())},
                               {"world", WorldMgr::Instance().CurWorldID()},
                               {"kind", kind},
                               {"what", what}};
  // Runs last, so a detail named like a stamped member, say "kind", would replace it.
  entry.update(details);
  m_lines.push_back(entry.dump());
}

std::string Diary::Take() { return fmt::to_string(fmt::join(std::exchange(m_lines, {}), "\n")); }

}  // namespace pebblor
