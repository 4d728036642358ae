#include "platform/store/KeyValueStore.h"

#include <cerrno>
#include <cmath>
#include <future>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/StartError.h"
#include "platform/store/Database.h"

namespace pebblor {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  explicit OpenFile(const fs::path& path) : m_descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(m_descriptor);
  }

  bool IsOpen() const { return m_descriptor >= 0; }
  // False when somebody else holds it. The lock ends with this object or with the process, however that ends.
  bool Lock() const { return flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }
  void Sync() const { fsync(m_descriptor); }

 private:
  int m_descriptor;
};

// Gives the file and its logs a name that nothing has yet, and returns it; empty when the file cannot be moved.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  if (error) return {};
  std::error_code missing;
  for (const char* ending : {"-wal", "-shm", "-journal"}) {
    fs::rename(file.string() + ending, aside.string() + ending, missing);
  }
  return aside;
}

bool OpensForWriting(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (descriptor >= 0) close(descriptor);
  return descriptor >= 0;
}

// SQLite makes its log and its index with the permissions of the file, so they stay read-only when a read-only file is
// made writable, and SQLite then opens the file read-only too. A writable copy of each takes its place: the game holds
// the folder, so no connection shares the index, and SQLite builds that again from the log.
void ReplaceReadOnlyLogs(const fs::path& file) {
  if (!OpensForWriting(file)) return;
  for (const char* ending : {"-wal", "-shm"}) {
    const fs::path log = file.string() + ending;
    const fs::path copy = log.string() + "-copy";
    std::error_code error;
    if (!fs::exists(log, error) || OpensForWriting(log)) continue;
    if (fs::copy_file(log, copy, fs::copy_options::overwrite_existing, error)) {
      fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
      if (!error) fs::rename(copy, log, error);
    }
    if (error) fs::remove(copy, error);
  }
}

}  // namespace

struct KeyValueStore::Impl {
  void Claim(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    folderLock.emplace(folder);
    if (!folderLock->IsOpen() || !fs::is_directory(folder, error)) {
      throw StartError(fmt::format("The save folder {} cannot be used.", folder.string()));
    }
    if (!folderLock->Lock()) {
      throw StartError(fmt::format("Another copy of the game is already running on {}.", folder.string()));
    }
    file = fs::absolute(folder) / "save.db";
  }

  void Load() {
    if (std::error_code error; !fs::exists(file, error) && !error) return;
    try {
      values = Database::Read(file);
    } catch (const Database::Error& error) {
      if (!error.damaged) throw StartError(fmt::format("{} cannot be read: {}", file.string(), error.what()));
      std::error_code moving;
      const fs::path aside = MoveAside(file, moving);
      if (aside.empty()) {
        throw StartError(fmt::format("{} is damaged and cannot be moved: {}", file.string(), moving.message()));
      }
      notice = fmt::format("The save file was damaged, so a new game was started. It was kept as {}.",
                           aside.filename().string());
      Log::Warning("{} ({})", *notice, error.what());
    }
  }

  void Write() {
    for (bool replaced = false;;) {
      try {
        if (!database) {
          ReplaceReadOnlyLogs(file);
          database.emplace(file);
        }
        if (!changes.empty()) database->Write(changes);
        changes.clear();
        if (std::exchange(failing, false)) Log::Info("Saving works again.");
        return;
      } catch (const Database::Error& error) {
        database.reset();
        if (error.damaged && !replaced) {
          replaced = true;
          if (Replace(error.what())) continue;
        }
        if (!std::exchange(failing, true)) Log::Error("Cannot save to {}: {}", file.string(), error.what());
        return;
      }
    }
  }

  // A file that can be read but takes no changes is kept aside, and a new one gets every value, so nothing is lost.
  bool Replace(std::string_view reason) {
    std::error_code error;
    const fs::path aside = MoveAside(file, error);
    if (aside.empty()) return false;
    Log::Warning("{} takes no changes ({}), so it was kept as {} and its values went to a new file", file.string(),
                 reason, aside.filename().string());
    changes = values;
    return true;
  }

  // Waits for the disk on another thread, so that no frame does.
  void StartSync() {
    if (sync.valid() && sync.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    flushWanted = false;
    sync = std::async(std::launch::async, [log = file.string() + "-wal"] { OpenFile(log).Sync(); });
  }

  template <class T>
  const T* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  template <class T, class Given>
  void Set(std::string_view key, Given value) {
    if (const T* held = Find<T>(key); held && *held == value) return;
    Put(values, key, T(value));
    Put(changes, key, T(value));
  }

  // A key that is there already is written in place, without allocating. The changes are emptied at each commit, so
  // there a value that play writes on a beat takes a new entry until the next commit.
  template <class T>
  static void Put(Database::Values& into, std::string_view key, T value) {
    if (const auto found = into.find(key); found != into.end()) {
      found->second = std::move(value);
    } else {
      into.emplace(std::string(key), std::move(value));
    }
  }

  // Empty for a store in memory.
  fs::path file;
  std::optional<OpenFile> folderLock;
  std::optional<Database> database;
  std::future<void> sync;
  Database::Values values;
  Database::Values changes;
  std::optional<std::string> notice;
  bool flushWanted = false;
  bool failing = false;
};

KeyValueStore::KeyValueStore(const fs::path& folder) : m_impl(std::make_unique<Impl>()) {
  if (folder.empty()) return;
  m_impl->Claim(folder);
  m_impl->Load();
  m_impl->Write();
}

KeyValueStore::~KeyValueStore() = default;

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = m_impl->Find<int>(key);
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = m_impl->Find<float>(key);
  if (!value) return fallback;
  if (std::isfinite(*value)) return *value;
  Log::Warning("The saved value of {} is not a finite number", key);
  return fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = m_impl->Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) { m_impl->Set<int>(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { m_impl->Set<float>(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { m_impl->Set<std::string>(key, value); }

bool KeyValueStore::HasKey(std::string_view key) const { return m_impl->values.contains(key); }

void KeyValueStore::DeleteKey(std::string_view key) {
  const std::string name(key);
  if (m_impl->values.erase(name) > 0) m_impl->changes[name] = {};
}

std::vector<std::string> KeyValueStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : m_impl->values) keys.push_back(entry.first);
  return keys;
}

std::string KeyValueStore::Describe(std::string_view key) const {
  if (const auto* number = m_impl->Find<int>(key)) return FormatNumber(*number);
  if (const auto* number = m_impl->Find<float>(key)) return FormatNumber(*number);
  return GetString(key);
}

void KeyValueStore::Flush() { m_impl->flushWanted = true; }

void KeyValueStore::Commit() {
  if (m_impl->file.empty()) return m_impl->changes.clear();
  if (!m_impl->changes.empty()) m_impl->Write();
  if (m_impl->flushWanted && !m_impl->failing) m_impl->StartSync();
}

const std::optional<std::string>& KeyValueStore::Notice() const { return m_impl->notice; }

bool KeyValueStore::SavingFails() const { return m_impl->failing; }

}  // namespace pebblor
