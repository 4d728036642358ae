/*
 * Checks how a string becomes lines of glyphs: style tags and UTF-8 are parsed, line ends are
 * found by script, and text is wrapped, shrunk to a box and shaped for a language. The
 * RichTextTest cases call the parser alone, while those on TextTest run on the engine fixture. The
 * last case builds labels from a script and asks Text which of them cannot be shown properly.
 */
#include "platform/core/Node.h"
#include "platform/text/RichText.h"
#include "platform/text/ShapedText.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

using TextTest = EngineTest;

// The text with a bar wherever a line may end.
std::u32string WithBreaks(std::u32string_view text) {
  // breaks[i] speaks of the place after text[i], so the bar is added behind the character.
  const std::vector<LineBreak> breaks = FindLineBreaks(text, "en");
  std::u32string marked;
  for (std::size_t i = 0; i < text.size(); ++i) {
    marked += text[i];
    if (breaks[i] != LineBreak::Never) marked += U'|';
  }
  return marked;
}

TEST(RichTextTest, TagsNest) {
  const RichText text = RichText::Parse("a<color=#00ff00>b<size=30>c</size></color>d");
  ASSERT_EQ(text.characters, U"abcd");
  EXPECT_EQ(text.styles[1].color, Color::Rgb(0x00FF00));
  // Styles are indexed like the characters, with the tags gone: c, at index 2, takes its size from
  // the inner tag and its colour from the outer one.
  EXPECT_EQ(text.styles[2].color, Color::Rgb(0x00FF00));
  EXPECT_EQ(text.styles[2].size, 30);
  EXPECT_FALSE(text.styles[1].size || text.styles[3].size || text.styles[3].color);
}

TEST(RichTextTest, WhatIsMalformedStaysAsText) {
  for (const std::string_view text : {"<color=red>a", "a</size>", "<color=nope>a</color>", "<size=-3>a</size>",
                                      "<size=99999999999>a</size>", "<size=9>a</color>", "1 < 2 <", "<>", "<size>"}) {
    EXPECT_EQ(RichText::Parse(text).characters, std::u32string(text.begin(), text.end()));
  }
  // Each bad byte becomes its own U+FFFD: the overlong pair C0 80 gives two, and so does E4 B8, a
  // three-byte sequence cut short.
  EXPECT_EQ(RichText::Parse("\xFFz\xC0\x80\xE4\xB8").characters, U"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST_F(TextTest, LinesBreakByTheRulesOfEachScript) {
  EXPECT_EQ(WithBreaks(U"earn 5K/s\nnow"), U"earn |5K/s\n|now");
  EXPECT_EQ(WithBreaks(U"砖块。升级"), U"砖|块。|升|级");
  EXPECT_EQ(WithBreaks(U"벽돌 3개를"), U"벽돌 |3개를");
  EXPECT_EQ(WithBreaks(U"ภาษาไทยง่าย"), U"ภาษา|ไทย|ง่าย");
}

TEST_F(TextTest, ShrinksBeforeItCutsAWord) {
  const ShapedText text("Gabelstapler kaufen", 40);
  const float longestWord = TextLayout::Wrap(ShapedText("Gabelstapler", 40), 1000).size.x;
  // The box is 0.7 of the longest word's width at full size, so the scale has to fall to about 0.7
  // for that word to stay whole.
  const TextLayout layout = TextLayout::Fit(text, {longestWord * 0.7f, 500}, true, 0.5f);
  EXPECT_EQ(layout.lines.size(), 2);
  EXPECT_NEAR(layout.scale, 0.68f, 0.021f);
  // Fitting the word would take a scale near 0.4, below the least allowed 0.5, so it is split
  // instead.
  EXPECT_TRUE(TextLayout::Fit(text, {longestWord * 0.4f, 500}, true, 0.5f).splitsWord);
  // A box of exactly the wrapped size must not shrink the text through rounding.
  EXPECT_EQ(TextLayout::Fit(text, TextLayout::Wrap(text, 300).size, true, 0.5f).scale, 1);
}

TEST_F(TextTest, HanFormsFollowTheLanguage) {
  const auto glyphIn = [](std::string_view language) {
    Text::SetLanguage(language);
    // Shaped after the language is set, since the language decides which glyph the same character
    // gets.
    const ShapedText text("骨", 30);
    return text.Glyphs(text.Clusters()[0])[0].id;
  };
  EXPECT_NE(glyphIn("ja"), glyphIn("zh_CN"));
  EXPECT_NE(glyphIn("zh_TW"), glyphIn("zh_CN"));
}

TEST_F(TextTest, FindsActiveLabelsThatOverflowOrLackAGlyph) {
  Build(R"(return { "Labels",
    { "Fine", Rect = { size = { 600, 90 } }, Text = { text = "Кирпич Gạch\nอิฐ 砖 レンガ 벽돌 → ★" } },
    { "Long", Rect = { size = { 40, 20 } }, Text = { text = "Far too much to say here" } },
    { "Odd", Text = { text = "\u{10FFFD}" } },
    { "Hidden", active = false, Text = { text = "\u{10FFFD}" } } })");
  const auto problems = Text::FindProblems();
  ASSERT_EQ(problems.size(), 2);
  EXPECT_EQ(problems[0].label->GetNode().Name(), "Long");
  EXPECT_TRUE(problems[0].overflows && !problems[0].missingGlyph);
  EXPECT_TRUE(problems[1].missingGlyph && !problems[1].overflows);
}

}  // namespace
}  // namespace pebblor
