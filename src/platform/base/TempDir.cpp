/*
 * Makes a uniquely named folder in the system's temporary directory and removes the tree in the
 * destructor.
 */
#include "platform/base/TempDir.h"

#include <cstdlib>
#include <fstream>

namespace pebblor {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "pebblor-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so on success pattern holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  m_path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

void TempDir::Write(const fs::path& file, std::string_view text) const {
  fs::create_directories((m_path / file).parent_path());
  std::ofstream(m_path / file, std::ios::binary) << text;
}

}  // namespace pebblor
