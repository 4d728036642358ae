#pragma once

#include <filesystem>
#include <string_view>

namespace pebblor {

// A new folder that is removed with all in it.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const { return m_path; }
  // Makes the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view text) const;

 private:
  std::filesystem::path m_path;
};

}  // namespace pebblor
