#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace pebblor {

// A connection to the save file, for KeyValueStore. Every failure is thrown as a Database::Error, after which the
// connection must be dropped; that rolls back what it had begun.
class Database {
 public:
  // Writing the empty value deletes the key.
  using Value = std::variant<std::monostate, int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  struct Error : std::runtime_error {
    Error(const std::string& message, bool fileIsDamaged) : runtime_error(message), damaged(fileIsDamaged) {}
    bool damaged;
  };

  // All that an existing file holds. It checks the file, leaves it as it is, and works in a read-only folder.
  static Values Read(const std::filesystem::path& file);

  // Opens the file for writing, and makes it when it is missing. A file that cannot take what a sound one takes, such
  // as a table of another shape, one that converts values or a trigger that refuses them, fails as damaged; the test
  // is rolled back, so it leaves nothing in a sound file.
  explicit Database(const std::filesystem::path& file);

  // One transaction. It outlives the process at once, but does not wait for the disk.
  void Write(const Values& changes);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  Database(const std::string& name, int flags);

  Values ReadAll();
  void Probe();
  void Put(const std::string& key, const Value& value);
  Statement Prepare(const char* sql);
  // Whether a row came.
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  void Check(int status) const;

  std::unique_ptr<sqlite3, Close> m_connection;
  Statement m_put;
  Statement m_delete;
};

}  // namespace pebblor
