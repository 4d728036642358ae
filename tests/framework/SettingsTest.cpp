/*
 * Checks the player's settings and the texts and sounds that depend on them: the language chosen
 * at the first start, labels that follow a change of language, the limit on repeated sounds and
 * the short form of large amounts. The language and amount tests load their tables through
 * RefDataMgr before they ask for a text.
 */
#include <limits>

#include "framework/AcNumMgr.h"
#include "framework/FrameworkTest.h"
#include "framework/SettingsMgr.h"
#include "framework/SoundMgr.h"
#include "framework/Util.h"
#include "framework/tables/RefDataMgr.h"
#include "framework/tables/RefLanguage.h"
#include "framework/tables/RefUnits.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Text.h"

namespace pebblor {

namespace {

using SettingsTest = FrameworkTest;

TEST_F(SettingsTest, TheFirstStartTakesTheSystemsLanguage) {
  // A bare zh and an explicit Hans both mean simplified, even with the region HK. A language that
  // is not offered and an empty locale end in English.
  const std::pair<const char*, Language> cases[] = {{"pt_BR", Language::Portuguese},
                                                    {"zh", Language::ChineseSimplified},
                                                    {"zh_TW", Language::ChineseTraditional},
                                                    {"zh-Hans-HK", Language::ChineseSimplified},
                                                    {"sv_SE", Language::English},
                                                    {"", Language::English}};
  for (const auto& [locale, language] : cases) {
    options.locale = locale;
    // The locale is set before the restart, so that Init chooses as on a first start with that
    // system language.
    Restart();
    SettingsMgr::Instance().Init();
    EXPECT_EQ(LocalSave::GetInt("CurLanguage"), static_cast<int>(language)) << locale;
  }
}

TEST_F(SettingsTest, LabelsFollowTheLanguageAndFallBackToEnglish) {
  // There is no English column: the key is itself the English text. The second row leaves CN
  // empty, which is what makes the fallback visible, and the doubled backslash puts a literal \n
  // in the cell that must become a line break.
  WriteData("refdata/language.tsv",
            "Texts\nKey\tCN\tDE\tES\tFR\tID\tIT\tJA\tKO\tPT\tRU\tTH\tTR\tVI\tZH_TW\n"
            "Play\t玩\tSpiel\\nstarten\nLevel {0}\t\tStufe {0}\n");
  UseOwnData();
  RefDataMgr::LoadGeneric<RefLanguage>();
  Text& designed = *Build(R"(return { "A", Text = { text = "Play" }, LangProxy = {} })")->GetComponent<Text>();
  Text& hidden = *Build(R"(return { "B", active = false, Text = { text = "Play" } })")->GetComponent<Text>();
  // The label is inactive when it gets its key and value, and still inactive when the language
  // changes, so it must come up to date once activated.
  Util::SetText(&hidden, "Level {0}", 3);

  SettingsMgr::SetCurLang(Language::German);
  hidden.GetNode().SetActive(true);
  // Cloned while it shows German. It can turn Chinese later only if the copy carries the key and
  // not just the visible text.
  const Text& copy = *designed.GetNode().Clone(nullptr).GetComponent<Text>();
  EXPECT_EQ(designed.GetText(), "Spiel\nstarten");
  EXPECT_EQ(hidden.GetText(), "Stufe 3");

  SettingsMgr::SetCurLang(Language::Chinese);
  EXPECT_EQ(copy.GetText(), "玩");
  EXPECT_EQ(hidden.GetText(), "Level 3");
  // A key without a row comes back unchanged, double braces included.
  EXPECT_EQ(RefLanguage::Translate("No {{row}}"), "No {{row}}");
}

TEST_F(SettingsTest, ASoundDoesNotRepeatWithinATenthOfASecond) {
  int played = 0;
  const Connection listening = Registry::Get<Audio>().onEffect.Connect([&](const AudioClip&) { ++played; });
  for (int request = 0; request < 3; ++request) {
    SoundMgr::PlayClick();
    Frames(3);
  }
  // The requests are evenly spaced, so the dropped one is the middle one: too soon after the
  // first, while the third is far enough from it.
  EXPECT_EQ(played, 2);
}

TEST_F(SettingsTest, EveryAmountHasAText) {
  using AcNumMgr::ACNum;
  RefDataMgr::LoadGeneric<RefUnits>();
  EXPECT_EQ(ACNum(999), "999");
  EXPECT_EQ(ACNum(0.5, true), "0.5");
  EXPECT_EQ(ACNum(1000), "1K");
  EXPECT_EQ(ACNum(12345678, false, 4), "12.35M");
  // Rounding can carry into the next unit: 999'994 still fits as 999.99K, but 999'999 would round
  // to 1000K and must become 1M.
  EXPECT_EQ(ACNum(999'994), "999.99K");
  EXPECT_EQ(ACNum(999'999), "1M");
  EXPECT_EQ(ACNum(999'999'999), "1B");
  EXPECT_EQ(ACNum(9'999'999, false, 4), "10M");
  EXPECT_EQ(ACNum(std::numeric_limits<double>::max()), "179.77dt");
  EXPECT_NE(ACNum(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(AcNumMgr::GetUnit(static_cast<int>(RefUnits::CacheMap().size())), "");
}

}  // namespace

}  // namespace pebblor
