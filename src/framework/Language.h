#pragma once

#include <array>
#include <string_view>

namespace pebblor {

// The numbers are saved.
enum class Language {
  Chinese = 6,
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
};

struct LanguageInfo {
  Language language;
  // In the language itself.
  std::string_view name;
  // Of the language table.
  std::string_view column;
  // How the system names it.
  std::string_view locale;
};

// The languages on offer, in the order of the picker.
inline constexpr auto kLanguages = std::to_array<LanguageInfo>({
    {Language::English, "English", "Key", "en"},
    {Language::ChineseSimplified, "简体中文", "CN", "zh"},
    {Language::ChineseTraditional, "繁體中文", "ZH_TW", "zh_TW"},
    {Language::German, "Deutsch", "DE", "de"},
    {Language::Spanish, "Español", "ES", "es"},
    {Language::French, "français", "FR", "fr"},
    {Language::Indonesian, "Bahasa Indonesia", "ID", "id"},
    {Language::Italian, "Italiano", "IT", "it"},
    {Language::Japanese, "日本語", "JA", "ja"},
    {Language::Korean, "한국어", "KO", "ko"},
    {Language::Portuguese, "português", "PT", "pt"},
    {Language::Russian, "русский", "RU", "ru"},
    {Language::Thai, "ไทย", "TH", "th"},
    {Language::Turkish, "Türkçe", "TR", "tr"},
    {Language::Vietnamese, "Tiếng Việt", "VI", "vi"},
});

// The place in kLanguages. Chinese counts as simplified, and a language that is not on offer as English.
std::size_t LanguageIndex(Language language);

// The language for a locale like "de", "pt_BR" or "zh_TW"; English when it is not on offer.
Language LanguageOfLocale(std::string_view locale);

}  // namespace pebblor
