/*
 * Turns tagged UTF-8 into characters with one style each. FindTags gathers the tags that pair up,
 * then Parse walks them in order, appending the text between them under the style on top of a
 * stack. A malformed or unpaired tag is not in that list, so it is copied as plain text. As the
 * remaining tags are balanced, the bottom style is never popped.
 */
#include "platform/text/RichText.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>

#include "platform/base/Format.h"

namespace pebblor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kLargestSize = 500;

struct Tag {
  enum class Kind { Color, Size };

  Kind kind = Kind::Color;
  bool closes = false;
  RichText::Style style;
  std::size_t begin = 0;
  std::size_t length = 0;
  bool paired = false;
};

std::optional<float> ParseSize(std::string_view text) {
  const int size = ParseInt(text).value_or(0);
  // Text that isn't a number counts as 0 and is refused with it; 500 passes, 501 doesn't.
  if (size <= 0 || size > kLargestSize) return {};
  return static_cast<float>(size);
}

// `body` is what stands between the angle brackets.
std::optional<Tag> ParseTag(std::string_view body) {
  const std::size_t equals = body.find('=');
  Tag tag;
  tag.closes = body.starts_with('/');
  // For a closing tag the name is all that follows the slash, so "/color=x" is no tag.
  const std::string_view name = tag.closes ? body.substr(1) : body.substr(0, equals);
  if (name != "color" && name != "size") return {};
  tag.kind = name == "color" ? Tag::Kind::Color : Tag::Kind::Size;
  if (tag.closes) return tag;
  if (equals == std::string_view::npos) return {};

  const std::string_view value = body.substr(equals + 1);
  if (tag.kind == Tag::Kind::Color) {
    tag.style.color = Color::Parse(value);
  } else {
    tag.style.size = ParseSize(value);
  }
  // A value that failed to parse leaves both fields empty, and the tag is refused.
  return tag.style.color || tag.style.size ? std::optional(tag) : std::nullopt;
}

// The tags that nest properly, in the order they stand.
std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> tags;
  std::vector<std::size_t> open;
  for (std::size_t begin = text.find('<'); begin != std::string_view::npos; begin = text.find('<', begin + 1)) {
    const std::size_t end = text.find_first_of("<>", begin + 1);
    // A second '<' ends the attempt: in "a<b<size=20>" the first is passed over and the search
    // goes on from the next.
    if (end == std::string_view::npos || text[end] != '>') continue;
    std::optional<Tag> tag = ParseTag(text.substr(begin + 1, end - begin - 1));
    if (!tag) continue;
    tag->begin = begin;
    tag->length = end + 1 - begin;
    if (!tag->closes) {
      open.push_back(tags.size());
    } else if (!open.empty() && tags[open.back()].kind == tag->kind) {
      tag->paired = tags[open.back()].paired = true;
      open.pop_back();
    }
    tags.push_back(*tag);
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
  return tags;
}

bool IsScalarValue(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

void Append(RichText& text, std::string_view utf8, const RichText::Style& style) {
  while (!utf8.empty()) {
    FcChar32 code = 0;
    const int length =
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(utf8.data()), &code, static_cast<int>(utf8.size()));
    const bool overlong = length > 1 && code < 0x80;
    const bool valid = length > 0 && !overlong && IsScalarValue(code);
    text.characters.push_back(valid ? code : kReplacement);
    text.styles.push_back(style);
    // A broken sequence gives up one byte at a time, so the loop always moves on and can pick up
    // at the next good character.
    utf8.remove_prefix(valid ? length : 1);
  }
}

}  // namespace

RichText RichText::Parse(std::string_view utf8) {
  RichText text;
  std::vector<Style> nested(1);
  std::size_t done = 0;
  for (const Tag& tag : FindTags(utf8)) {
    const Style outer = nested.back();
    Append(text, utf8.substr(done, tag.begin - done), outer);
    done = tag.begin + tag.length;
    if (tag.closes) {
      nested.pop_back();
    } else {
      // A tag sets one property and inherits the other, so a size inside a color keeps the color.
      nested.push_back({tag.style.color ? tag.style.color : outer.color, tag.style.size ? tag.style.size : outer.size});
    }
  }
  Append(text, utf8.substr(done), nested.back());
  return text;
}

}  // namespace pebblor
