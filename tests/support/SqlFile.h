#pragma once

#include <filesystem>
#include <string_view>

namespace pebblor {

// Runs `sql` on an SQLite file, which it makes when missing, so that a test can hold files that the game never writes.
// A statement that fails ends the test.
void RunSql(const std::filesystem::path& file, std::string_view sql);

}  // namespace pebblor
