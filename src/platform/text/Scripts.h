#pragma once

// The blocks of Unicode that need faces or line breaks of their own.
namespace pebblor {

constexpr bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

constexpr bool IsHangul(char32_t c) { return (c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7FF); }

// Han, kana and Hangul, with their punctuation and full-width forms.
constexpr bool IsEastAsian(char32_t c) {
  return IsHangul(c) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace pebblor
