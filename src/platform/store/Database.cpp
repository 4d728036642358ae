/*
 * Keeps typed values by key in one SQLite table, and turns each failed status into an Error that
 * says whether the file itself is at fault. Reading uses a short-lived connection that checks the
 * file and copies out every usable row. Writing uses a lasting one, which makes the table,
 * prepares its two statements and tries them out before the first real change. Put serves both
 * that trial and Write, so the trial takes the same path as real data.
 */
#include "platform/store/Database.h"

#include <limits>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/base/Math.h"

namespace pebblor {
namespace {

// Names the file so that SQLite makes no lock or log beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // Every byte is escaped, so a ? or # in the path cannot end the file name: "a?" becomes %61%3F.
  // The byte is unsigned because a negative char would print a minus sign.
  for (const unsigned char c : file.string()) uri += fmt::format("%{:02X}", c);
  return uri + "?immutable=1";
}

std::string TextOf(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, since fetching the text may convert the value. Passing
  // it on keeps zero bytes inside the text.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Database::Value ValueOf(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return Saturated<int>(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
      return TextOf(row, column);
    default:
      // NULL and blobs come out as the empty value.
      return {};
  }
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the statement has
  // been stepped.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
  if (const auto* number = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *number);
  // The empty value must not get here, as std::get would throw; Put sends it to the delete
  // instead.
  return BindText(statement, index, std::get<std::string>(value));
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
// Statements must be finalized before their connection closes, or sqlite3_close refuses. Members
// are destroyed in reverse order, so m_connection has to stay declared ahead of them.
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& name, int flags) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  // SQLite usually hands out a connection even when opening fails. It is owned before the check,
  // so that it is closed and can still supply the message.
  m_connection.reset(connection);
  Check(status);
}

Database::Database(const std::filesystem::path& file)
    : Database(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
  // The value column has no declared type, so SQLite stores each value as the type it was bound
  // with. The table must exist before the statements below can be prepared.
  Execute(
      "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  m_put = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  m_delete = Prepare("DELETE FROM prefs WHERE key = ?1");
  Probe();
}

// A whole float and a numeric text catch a column that converts them; the insert, the updates and the delete each
// catch a trigger or constraint of their own.
void Database::Probe() {
  static const std::string kKey = "\x01probe";
  const Value written[] = {std::numeric_limits<int>::min(), 2.f, std::string("2"), {}};
  const Statement read = Prepare("SELECT value FROM prefs WHERE key = ?1");
  Check(BindText(read.get(), 1, kKey));
  Execute("BEGIN IMMEDIATE");
  try {
    // The values go through insert, update, update and delete. After the delete no row comes,
    // which reads as the empty value and so equals the last one written.
    for (const Value& value : written) {
      Put(kKey, value);
      const Value kept = Step(read) ? ValueOf(read.get(), 0) : Value();
      // Without the reset the next Step would go on from this row instead of running the query
      // again. The bound key survives it.
      sqlite3_reset(read.get());
      if (kept != value) throw Error("it does not keep what is written to it", true);
    }
  } catch (const Error&) {
    // Calls SQLite directly, because a throw from Execute would replace the error being handled.
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  Execute("ROLLBACK");
}

Database::Values Database::Read(const std::filesystem::path& file) {
  try {
    return Database(file.string(), SQLITE_OPEN_READWRITE).ReadAll();
  } catch (const Error& error) {
    // Reading past a log that holds commits would bring back an older state.
    std::error_code missing;
    // Without a log, file_size returns the largest number and sets the error code, so the size
    // alone would look like a full log.
    const bool logHoldsCommits = std::filesystem::file_size(file.string() + "-wal", missing) > 0 && !missing;
    if (error.damaged || logHoldsCommits) throw;
    return Database(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
  }
}

Database::Values Database::ReadAll() {
  // Otherwise closing the last connection would move the log into the file and so change it.
  Check(sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (Step(check) && TextOf(check.get(), 0) != "ok") throw Error("it failed its integrity check", true);

  Values values;
  // A database without any table is a new one and holds nothing. One with other tables but no
  // prefs goes on, and fails as damaged in the next query.
  if (!Step(Prepare("SELECT 1 FROM sqlite_master"))) return values;
  // Of a key that a damaged table holds twice, the later row wins.
  for (const Statement rows = Prepare("SELECT key, value FROM prefs"); Step(rows);) {
    Value value = ValueOf(rows.get(), 1);
    if (!std::holds_alternative<std::monostate>(value)) {
      values.insert_or_assign(TextOf(rows.get(), 0), std::move(value));
    }
  }
  return values;
}

void Database::Write(const Values& changes) {
  // Takes the write lock at once. If a Put throws, the transaction can stay open, and another
  // BEGIN on this connection would then fail.
  Execute("BEGIN IMMEDIATE");
  for (const auto& [key, value] : changes) Put(key, value);
  Execute("COMMIT");
}

void Database::Put(const std::string& key, const Value& value) {
  const bool deleted = std::holds_alternative<std::monostate>(value);
  const Statement& statement = deleted ? m_delete : m_put;
  Check(BindText(statement.get(), 1, key));
  if (!deleted) Check(BindValue(statement.get(), 2, value));
  Step(statement);
  // SQLite refuses to bind to a statement that has been stepped and not reset, so the next Put
  // depends on this.
  sqlite3_reset(statement.get());
}

Database::Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool Database::Step(const Statement& statement) {
  const int status = sqlite3_step(statement.get());
  // Check throws on anything but SQLITE_OK, so the two normal results of a step must not reach it.
  if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
  return status == SQLITE_ROW;
}

void Database::Execute(const char* sql) { Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr)); }

void Database::Check(int status) const {
  if (status == SQLITE_OK) return;
  // The statements are fixed and write each key once, so a plain error means that the file holds other tables than
  // ours, and a refused value that its table is not ours.
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR ||
                       status == SQLITE_CONSTRAINT || status == SQLITE_MISMATCH;
  // The message belongs to the connection's latest call, so a status has to be checked before the
  // next one. Other codes, such as a busy or full disk, leave `damaged` false.
  throw Error(sqlite3_errmsg(m_connection.get()), damaged);
}

}  // namespace pebblor
