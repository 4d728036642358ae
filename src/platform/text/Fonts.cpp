/*
 * Picks a face for a character in cached steps: script and language name a family, fontconfig
 * turns the family into a file and index, and that file is opened once. FaceFor fills
 * m_characters, Family fills m_families, and Match fills m_faces, which owns the faces that the
 * other two maps point at. Of the three maps only m_characters depends on the language, so
 * SetLanguage clears it alone. Faces are never removed, so the pointers handed out last as long as
 * the Fonts object.
 */
#include "platform/text/Fonts.h"

#include <algorithm>
#include <optional>

#include <fontconfig/fontconfig.h>

#include "platform/base/Log.h"
#include "platform/text/Face.h"
#include "platform/text/Scripts.h"

namespace pebblor {
namespace {

constexpr std::string_view kMainFamily = "Noto Sans";
constexpr std::string_view kThaiFamily = "Noto Sans Thai";

std::string_view HanFamily(std::string_view language) {
  if (language.starts_with("ja")) return "Noto Sans CJK JP";
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  // Expects the form SetLanguage stores: "zh_TW" arrives as "zh-tw", and "zh-hant-hk" matches by
  // its prefix. Whatever is left, "en" included, gets the simplified face.
  const bool traditional = language.starts_with("zh-hant") || language == "zh-tw" || language == "zh-hk";
  return traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

}  // namespace

// The system's list of fonts.
class Fonts::Finder {
 public:
  // The file and index of the bold face most like `family`, by choice one that has `character`.
  std::optional<std::pair<std::string, int>> Find(const std::string& family, char32_t character) const {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    FcPatternAddBool(wanted.get(), FC_COLOR, FcFalse);
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
    // The pattern keeps its own reference to the set.
    FcCharSetDestroy(characters);
    FcConfigSubstitute(m_config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    // fontconfig returns the nearest font, which may be of another family or lack the character,
    // so FaceFor checks with Has.
    const Pattern found(FcFontMatch(m_config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    // `file` points into `found`, so it is copied before the pattern is destroyed.
    return std::pair(std::string(reinterpret_cast<const char*>(file)), index);
  }

 private:
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> m_config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
};

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

void Fonts::SetLanguage(std::string_view tag) {
  std::string language(tag);
  for (char& c : language) c = c == '_' ? '-' : static_cast<char>(FcToLower(c));
  if (language == m_language) return;
  m_language = std::move(language);
  m_characters.clear();
  ++m_revision;
}

const Face* Fonts::FaceFor(char32_t character) {
  // A null result is stored too, so each character is looked up once per language.
  const auto [entry, isNew] = m_characters.try_emplace(character);
  if (!isNew) return entry->second;

  const Face* face = Family(FamilyFor(character));
  if (face && !face->Has(character)) face = Match(kMainFamily, character);
  if (!face || !face->Has(character)) face = Family(kMainFamily);
  return entry->second = face;
}

std::string_view Fonts::FamilyFor(char32_t character) const {
  if (IsThai(character)) return kThaiFamily;
  return IsEastAsian(character) ? HanFamily(m_language) : kMainFamily;
}

const Face* Fonts::Family(std::string_view family) {
  // The keys are views, so `family` must outlive the map; the callers pass constants.
  const auto [entry, isNew] = m_families.try_emplace(family);
  if (isNew) {
    entry->second = Match(family, U' ');
    if (!entry->second) Log::Error("No font like {} is installed", family);
  }
  return entry->second;
}

const Face* Fonts::Match(std::string_view family, char32_t character) {
  if (!m_finder) m_finder = std::make_unique<Finder>();
  const auto found = m_finder->Find(std::string(family), character);
  if (!found) return nullptr;
  // Two families may lead to the same file and index, and then share one face.
  const auto [entry, isNew] = m_faces.try_emplace(*found);
  if (isNew) entry->second = Face::Open(found->first, found->second);
  return entry->second.get();
}

}  // namespace pebblor
