#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pebblor {

class Face;

// The system's bold faces, each opened when a character first needs it. It lives in the Registry.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  // Lower case with hyphens, like "zh-tw".
  const std::string& Language() const { return m_language; }
  void SetLanguage(std::string_view tag);
  // Changes when shaped text goes out of date.
  int Revision() const { return m_revision; }

  // The main face for a character that no face has; null only on a system without fonts.
  const Face* FaceFor(char32_t character);

 private:
  class Finder;

  const Face* Family(std::string_view family);
  const Face* Match(std::string_view family, char32_t character);
  std::string_view FamilyFor(char32_t character) const;

  std::string m_language = "en";
  int m_revision = 0;
  std::unique_ptr<Finder> m_finder;
  // By file and index in it.
  std::map<std::pair<std::string, int>, std::unique_ptr<Face>> m_faces;
  std::map<std::string_view, const Face*> m_families;
  std::unordered_map<char32_t, const Face*> m_characters;
};

}  // namespace pebblor
