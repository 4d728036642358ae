/*
 * Opens the file, runs the statements and closes it again before it judges the outcome, so a
 * failing assertion leaves no connection open.
 */
#include "support/SqlFile.h"

#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pebblor {

void RunSql(const std::filesystem::path& file, std::string_view sql) {
  sqlite3* connection = nullptr;
  char* error = nullptr;
  if (sqlite3_open(file.c_str(), &connection) == SQLITE_OK) {
    sqlite3_exec(connection, std::string(sql).c_str(), nullptr, nullptr, &error);
  }
  // Copied now, because the text belongs to SQLite and goes with the two calls below.
  const std::string message = error ? error : connection ? sqlite3_errmsg(connection) : "out of memory";
  const bool failed = error || !connection || sqlite3_errcode(connection) != SQLITE_OK;
  sqlite3_free(error);
  sqlite3_close(connection);
  ASSERT_FALSE(failed) << file << ": " << message << "\n" << sql;
}

}  // namespace pebblor
