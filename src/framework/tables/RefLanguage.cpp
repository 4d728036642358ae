/*
 * Holds the translations by English text and looks them up in the language set at the time of the
 * call, so a text fetched earlier does not follow a change.
 */
#include "framework/tables/RefLanguage.h"

#include "framework/SettingsMgr.h"

namespace pebblor {

namespace {

std::string WithLineBreaks(std::string text) {
  constexpr std::string_view kEscape = "\\n";
  // The file holds a backslash and an n, which become one line break. The search goes on from the
  // replaced spot.
  for (auto at = text.find(kEscape); at != std::string::npos; at = text.find(kEscape, at)) {
    text.replace(at, kEscape.size(), 1, '\n');
  }
  return text;
}

}  // namespace

std::string RefLanguage::GetValue(std::string_view key) {
  std::string english(key);
  // Find rather than GetRef, since a text without a row is normal here and logs no error.
  const RefLanguage* row = key.empty() ? nullptr : Find(english);
  if (!row) return english;
  const std::string& text = row->texts[LanguageIndex(SettingsMgr::CurLang())];
  return text.empty() ? english : text;
}

std::string RefLanguage::GetValueParam(std::string_view key, std::span<const FormatArg> args) {
  return args.empty() ? GetValue(key) : FormatList(GetValue(key), args);
}

RefLanguage::Texts RefLanguage::ReadTexts(const TableRow& row) {
  Texts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = WithLineBreaks(row.GetString(kLanguages[i].column));
  return texts;
}

}  // namespace pebblor
