#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pebblor {

// What the player did and saw: a line of JSON an entry, with the seconds since the game was started and the world.
class Diary {
 public:
  void Note(std::string_view kind, std::string_view what);
  // `details` is an object, whose members join the entry.
  void Note(std::string_view kind, std::string_view what, const nlohmann::ordered_json& details);

  // The entries since the last call.
  std::string Take();

 private:
  std::vector<std::string> m_lines;
};

}  // namespace pebblor
