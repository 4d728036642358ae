#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/Language.h"
#include "framework/tables/RefBase.h"

namespace pebblor {

// An English text, which is the key, and its translations.
struct RefLanguage : RefBase<RefLanguage, std::string> {
  static constexpr std::string_view kKeyColumn = "Key";
  // In the order of kLanguages.
  using Texts = std::array<std::string, kLanguages.size()>;

  // The text in the current language; the key itself where there is no translation.
  static std::string GetValue(std::string_view key);
  // The same with "{0}" placeholders filled. Without arguments, braces stay as they are.
  static std::string GetValueParam(std::string_view key, std::span<const FormatArg> args);
  template <class... Args>
  static std::string Translate(std::string_view key, const Args&... args) {
    return GetValueParam(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
  }

  static Texts ReadTexts(const TableRow& row);

  Texts texts = ReadTexts(Row());
};

}  // namespace pebblor
