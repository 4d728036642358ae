#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace pebblor {

struct TextLayout;

// A label in bold type. It understands <color=#RRGGBB>..</color> and <size=30>..</size>; a malformed tag and broken
// UTF-8 are drawn as text. Setting a text costs nothing until it is painted or measured. Under a world canvas it is
// text in the scene.
//
// Template values, beside those of Graphic:
//   text = ""
//   size = 28              the height of the type in canvas units; a line is 1.2 times that
//   align = "center"       or "left" or "right"
//   valign = "middle"      or "top" or "bottom"
//   wrap = true            breaks lines at the rectangle's width
//   shrink = true          gets smaller until it fits the rectangle, but not below minSize
//   minSize                half of `size` unless given
//   outline = "#203050"    none unless given; outlineWidth is a tenth of `size` unless given
//   shadow = "#00000060"   none unless given; shadowOffset is { 0, -size / 12 } unless given
class Text : public Graphic {
 public:
  enum class Align { Center, Left, Right };
  enum class VAlign { Middle, Top, Bottom };

  // A label that cannot be shown properly.
  struct Problem {
    const Text* label = nullptr;
    // It is larger than its rectangle or has a word cut in two, even when shrunk.
    bool overflows = false;
    bool missingGlyph = false;
  };

  // Chooses the forms of Han characters and the rules of line breaking for all labels, by a tag like "ja", "zh_TW",
  // "zh-Hans" or "pt_BR".
  static void SetLanguage(std::string_view tag);
  // Among all active labels.
  static std::vector<Problem> FindProblems();

  Text();
  ~Text() override;

  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);

  // After shrinking to fit.
  float ShownFontSize() const;

  // At full size.
  Vec2 PreferredSize(float width) const override;
  void Paint(Painter& painter) override;

 protected:
  void Load(const Props& props) override;
  void CopyState(const Component& original) override;

 private:
  // Lengths other than `size` are shares of it, so they shrink with the type.
  struct Style {
    float size = 28;
    float minScale = 0.5f;
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.1f;
    Color shadow{0, 0, 0, 0};
    Vec2 shadowOffset{0, -1.f / 12};
  };
  struct Cache;

  Cache& Shaped() const;
  const TextLayout& Fitted() const;

  std::string m_text;
  Style m_style;
  mutable std::unique_ptr<Cache> m_cache;
};

}  // namespace pebblor
