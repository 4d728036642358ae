/*
 * Compares the language table with the texts that the game can show. The Gather methods read
 * templates, data tables and the source code itself, and fill two maps: `shown` with texts that
 * get translated, `fixed` with labels that have no LangProxy. The first test then looks both ways,
 * for shown texts without a row and for rows that nothing shows, and also fails on fixed labels
 * with Latin words. The second holds each translation against the markup of its key.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "app/Wiring.h"
#include "framework/components/LangProxy.h"
#include "framework/tables/RefDataMgr.h"
#include "framework/tables/RefLanguage.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Words.h"
#include "ui/rewards/QelAdRewardPanel.h"

namespace pebblor {
namespace {

namespace fs = std::filesystem;

// Headings of the table columns whose cells get translated. A text column that is missing here
// goes unchecked, and its rows in the language table are reported as shown by nothing.
const std::set<std::string_view> kTextColumns{"Desc",      "Name",        "Title",          "Title2",
                                              "WorldName", "ChestRarity", "ManagerCardType"};
// The shop's texts are figures with a unit, and no window names the permanent bonuses.
const std::set<fs::path> kUntranslatedTables{"shop.tsv", "shopmanager.tsv"};
// These are searched for as plain text. Each ends with its opening parenthesis because
// LiteralArguments has to start right behind it.
constexpr std::array<std::string_view, 7> kTranslatingCalls{"Util::SetText(",
                                                            "RefLanguage::GetValue(",
                                                            "RefLanguage::GetValueParam(",
                                                            "RefLanguage::Translate(",
                                                            "ShowTip(",
                                                            "ShowTipWith(",
                                                            "LangKey("};

std::string Read(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

// The endings include their dot, as extension() returns it.
std::vector<fs::path> Files(const fs::path& folder, const std::set<fs::path>& endings) {
  std::vector<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (endings.contains(file.extension())) files.push_back(file);
  }
  return files;
}

// The string literals among a call's own arguments. `code` starts behind its opening parenthesis.
std::vector<std::string> LiteralArguments(std::string_view code) {
  std::vector<std::string> literals;
  // The depth starts at 1 for the call's own parenthesis. In `Format("a"), "b")` it is 2 at "a",
  // which is passed over, and 1 at "b", which is taken. The last parenthesis brings it to 0 and
  // ends the loop.
  for (int depth = 1; depth > 0 && !code.empty(); code.remove_prefix(1)) {
    depth += (code[0] == '(') - (code[0] == ')');
    if (code[0] != '"') continue;
    const std::size_t end = code.find('"', 1);
    if (depth == 1) literals.emplace_back(code.substr(1, end - 1));
    // This stops at the closing quote, which the loop's own step removes, so parentheses within a
    // literal are never counted.
    code.remove_prefix(end);
  }
  return literals;
}

// A multiset disregards order, so a translation may move its placeholders, but each must occur as
// often as in the key.
std::multiset<std::string> Markup(const std::string& text) {
  return {std::sregex_token_iterator(text.begin(), text.end(), kMarkup), {}};
}

class LanguageTableTest : public EngineTest {
 protected:
  LanguageTableTest() { RefDataMgr::LoadGeneric<RefLanguage>(); }

  void GatherFromTemplates() {
    RegisterGameComponents();
    Node& shelf = Node::Create("shelf");
    shelf.SetActive(false);
    for (const char* folder : {"Templates", "ui", "outside", "Scenes"}) {
      for (const fs::path& file : Files(options.dataDir / folder, {".lua"})) {
        const std::string path = file.lexically_relative(options.dataDir).replace_extension();
        Resources::LoadTemplate(path)->Instantiate(&shelf);
      }
    }
    for (const Text* label : shelf.GetComponentsInChildren<Text>()) {
      (label->GetNode().GetComponent<LangProxy>() ? shown : fixed).emplace(label->GetText(), label->GetNode().Path());
    }
    for (const QelAdRewardPanel* panel : shelf.GetComponentsInChildren<QelAdRewardPanel>()) GatherFromPages(*panel);
  }

  void GatherFromPages(const QelAdRewardPanel& panel) {
    using enum QelAdRewardType;
    for (const QelAdRewardType type : {FlyCoin, FlySpeedUp, IncomeBoost, Offline}) {
      const QelAdRewardTypeData* page = panel.GetData(type);
      if (!page) continue;
      for (const std::string& text : {page->titleStr, page->descStr}) shown.emplace(text, panel.GetNode().Path());
    }
  }

  void GatherFromTable(const fs::path& file) {
    const std::string table = Read(file);
    const auto lines = Split(Trim(table), '\n');
    const auto columns = Split(lines.at(1), '\t');
    // The second line holds the headings and the entries follow it, so two lines are dropped.
    for (const std::string_view line : lines | std::views::drop(2)) {
      const auto cells = Split(line, '\t');
      for (std::size_t i = 0; i < cells.size(); ++i) {
        // at() throws if a line has more cells than there are headings, so a surplus tab can't go
        // unnoticed.
        if (kTextColumns.contains(columns.at(i))) shown.emplace(cells[i], file.filename());
      }
    }
  }

  void GatherFromCode(const fs::path& file) {
    const std::string code = Read(file);
    for (const std::string_view call : kTranslatingCalls) {
      // The search goes on one character after each match, not behind the call, so a translating
      // call within another's arguments is found in its own right.
      for (auto at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
        for (const std::string& text : LiteralArguments(std::string_view(code).substr(at + call.size()))) {
          shown.emplace(text, file.filename());
        }
      }
    }
  }

  // Each text with one place where it is used: those that go through the language table, and those that do not.
  std::map<std::string, std::string> shown, fixed;
};

TEST_F(LanguageTableTest, ItHoldsTheTextsThatTheGameShowsAndNoOthers) {
  GatherFromTemplates();
  for (const fs::path& file : Files(options.dataDir / "refdata", {".tsv"})) {
    if (!kUntranslatedTables.contains(file.filename())) GatherFromTable(file);
  }
  // canonical resolves symbolic links first, so that ".." leads out of the real data folder to the
  // sources beside it.
  for (const fs::path& file : Files(fs::canonical(options.dataDir) / "../src", {".cpp", ".h"})) GatherFromCode(file);
  // The shop, which names chests, does not sell the first; the second is shown as two words.
  for (const char* name : {"FreeMgr", "AutoArea"}) shown.erase(name);

  for (const auto& [text, place] : shown) {
    // ADD_FAILURE lets the loop go on, so that one run lists every text that lacks a row.
    if (HasLatinWords(text) && !RefLanguage::Find(text)) ADD_FAILURE() << "no row for \"" << text << "\" of " << place;
  }
  for (const auto& [key, row] : RefLanguage::CacheMap()) {
    // The key has to match a shown text exactly, so rewording a text in a template, a table or the
    // code means changing its row too.
    if (!shown.contains(key)) ADD_FAILURE() << "nothing shows \"" << key << '"';
  }
  // A label may show the first language's own name without a LangProxy.
  fixed.erase(std::string(kLanguages.front().name));
  for (const auto& [text, place] : fixed) {
    if (HasLatinWords(text)) ADD_FAILURE() << "no LangProxy for \"" << text << "\" of " << place;
  }
}

TEST_F(LanguageTableTest, EveryCellIsFilledAndHasThePlaceholdersAndTagsOfItsKey) {
  ASSERT_FALSE(RefLanguage::CacheMap().empty());
  for (const auto& [key, row] : RefLanguage::CacheMap()) {
    // row.texts runs parallel to kLanguages: index i is the same language in both.
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      EXPECT_NE(Trim(row.texts[i]), "") << kLanguages[i].column << " of " << key;
      EXPECT_EQ(Markup(row.texts[i]), Markup(key)) << kLanguages[i].column << " of " << key;
    }
  }
}

}  // namespace
}  // namespace pebblor
