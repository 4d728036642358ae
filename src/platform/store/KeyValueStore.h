#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pebblor {

// The saved state: save.db in the save folder. Reads come from memory, and what was written since the last commit is
// saved as one transaction. A key read as another type than it holds gives the default.
class KeyValueStore {
 public:
  // The running engine's store.
  static KeyValueStore& Current();

  // An empty folder keeps everything in memory. A damaged file is moved aside: one that cannot be read is replaced by
  // a new game, and one that can be read but takes no changes by a new file with all that it held. Throws StartError
  // when another copy of the game is using the folder.
  explicit KeyValueStore(const std::filesystem::path& folder);
  ~KeyValueStore();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  std::vector<std::string> Keys() const;
  // The value as text, whatever its type; empty when absent.
  std::string Describe(std::string_view key) const;

  // Asks that this frame's commit reaches the disk itself. It does not commit early, so a frame is never split.
  void Flush();
  // The engine calls it after each frame. A failure is logged once and the changes wait for a later commit, which
  // opens the file again.
  void Commit();
  // Whether the last commit failed: what play has changed since the last one that worked waits in memory.
  bool SavingFails() const;

  // What the player should be told about the file as it was found, if anything.
  const std::optional<std::string>& Notice() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace pebblor
