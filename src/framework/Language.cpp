/*
 * Maps saved language numbers and system locale names to the languages on offer.
 */
#include "framework/Language.h"

#include <algorithm>

namespace pebblor {

namespace {

bool WritesTraditionalChinese(std::string_view locale) {
  const auto has = [locale](std::string_view mark) { return locale.find(mark) != std::string_view::npos; };
  // An explicit "Hans" outweighs the region: "zh-Hans-HK" is simplified, while "zh_HK" is
  // traditional.
  return !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
}

}  // namespace

std::size_t LanguageIndex(Language language) {
  if (language == Language::Chinese) language = Language::ChineseSimplified;
  const auto found = std::ranges::find(kLanguages, language, &LanguageInfo::language);
  // The fallback 0 means English only as long as English stays first in kLanguages.
  return found == kLanguages.end() ? 0 : found - kLanguages.begin();
}

Language LanguageOfLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_-."));
  // Checked ahead of the search, because the code is cut at the first separator: "zh_TW" becomes
  // "zh", which would find the simplified entry.
  if (code == "zh" && WritesTraditionalChinese(locale)) return Language::ChineseTraditional;
  const auto found = std::ranges::find(kLanguages, code, &LanguageInfo::locale);
  return found == kLanguages.end() ? Language::English : found->language;
}

}  // namespace pebblor
