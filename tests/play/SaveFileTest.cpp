/*
 * Checks that gold earned in play outlives a save that cannot be written: a table that misbehaves,
 * a full disk and a read-only folder. The table tests put a prepared database in place of the save
 * and look, after restarts, for the old values, the new gold and the file set aside. The other two
 * take away the means to write and give them back, watching a notice come and go before a kill
 * shows what reached the disk.
 */
#include <filesystem>

#include "model/currency/CurrencyMgr.h"
#include "play/GameTest.h"
#include "support/FullDisk.h"
#include "support/PlayerRights.h"
#include "support/SqlFile.h"

namespace pebblor {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kNotice = "SaveNotice/Panel";

class SaveFileTest : public GameTest {
 protected:
  static double Gold() { return CurrencyMgr::Instance().GetCoin(); }

  // The sign-in window need not be open after a start, so it is closed only if it is there; the
  // wait follows either way.
  void CloseSignIn() {
    if (IsOpen("SignWindow")) Run("close SignWindow");
    Run("wait 0.5");
  }
};

// A save file that SQLite reads, but whose table refuses or changes what the game writes. ROWS stands for the values
// that it holds: the tutorial done and the language German.
struct UnwritableTable {
  const char* name;
  const char* sql;
};

void PrintTo(const UnwritableTable& table, std::ostream* out) { *out << table.name; }

class UnwritableTableTest : public SaveFileTest, public testing::WithParamInterface<UnwritableTable> {};

TEST_P(UnwritableTableTest, KeepsWhatTheFileHeldAndWhatPlayEarns) {
  driver.RestartWithFolder([](const fs::path& folder) {
    std::string sql = GetParam().sql;
    // Only the first ROWS is replaced, so each script holds it once. Without it, find gives npos
    // and replace throws.
    sql.replace(sql.find("ROWS"), 4, "('TutorialID', 2), ('CurLanguage', 15)");
    // The log and shared memory files go too, since SQLite could otherwise apply the old
    // database's log to the new one of the same name.
    for (const char* ending : {"", "-wal", "-shm"}) fs::remove(folder / (std::string("save.db") + ending));
    RunSql(folder / "save.db", sql);
  });
  CloseSignIn();
  EXPECT_EQ(Run("saved TutorialID"), "2");
  Run("gold 1e6\n wait 1");
  const double gold = Gold();

  Run("restart");
  EXPECT_GE(Gold(), gold);
  EXPECT_EQ(Run("saved CurLanguage"), "15");
  // The unfit file is kept under a new name that ends in a number. A second one after the next
  // restart would mean that the replacement could not be used either.
  EXPECT_TRUE(fs::exists(temp.Path() / "save.db.damaged-1"));
  Run("gold 1e6\n restart");
  EXPECT_GE(Gold(), gold + 1e6);
  EXPECT_FALSE(fs::exists(temp.Path() / "save.db.damaged-2")) << "the new file is not sound";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnwritableTableTest,
    testing::Values(
        UnwritableTable{"no primary key", "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES ROWS"},
        // The later row is the later write.
        UnwritableTable{"keys held twice",
                        "CREATE TABLE prefs(key TEXT, value);"
                        "INSERT INTO prefs VALUES ('TutorialID', 0), ('CurLanguage', 1), ROWS"},
        UnwritableTable{"a view",
                        "CREATE TABLE kept(key TEXT PRIMARY KEY, value); INSERT INTO kept VALUES ROWS;"
                        "CREATE VIEW prefs AS SELECT key, value FROM kept"},
        UnwritableTable{"a trigger that aborts updates",
                        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ROWS;"
                        "CREATE TRIGGER frozen BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'frozen'); END"},
        UnwritableTable{"a trigger that drops new keys",
                        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ROWS;"
                        "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END"},
        UnwritableTable{"a strict table of whole numbers",
                        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) STRICT;"
                        "INSERT INTO prefs VALUES ROWS"},
        // Gold is saved as text, which such a column turns into a number that reads as no gold.
        UnwritableTable{"a column that turns numeric text into numbers",
                        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value NUMERIC); INSERT INTO prefs VALUES ROWS"}));

TEST_F(SaveFileTest, ANoticeShowsWhileTheDiskIsFullAndWhatPlayEarnedIsSavedOnceThereIsRoom) {
  StartPastTutorial();
  {
    const FullDisk full;
    // The notice has to hold back for 4 s and be there by 5.5 s, so a short failure passes without
    // a word.
    Run("gold 1e6\n wait 4");
    EXPECT_FALSE(IsShown(kNotice)) << "a moment's failure is told";
    Run("wait 1.5");
    EXPECT_TRUE(IsShown(kNotice));
    Run("open ShopWindow\n wait 1");
    EXPECT_TRUE(IsShown(kNotice)) << "a window hides the notice";
    Run("close ShopWindow");
  }
  // Exactly one error for the whole outage, not one for each write that failed.
  EXPECT_THAT(driver.Game().TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
  // Read while the notice may still show, so the gold found after the kill must include what was
  // earned during the outage.
  const double gold = Gold();
  EXPECT_TRUE(WaitUntil([] { return !IsShown(kNotice); }, 6));
  Run("kill");
  EXPECT_GE(Gold(), gold);
}

// A player's save folder that was read-only when the game started, and then made writable while it played.
TEST_F(SaveFileTest, AGameInAReadOnlyFolderSaysSoAndSavesOnceItCan) {
  StartPastTutorial();
  const PlayerRights rights;
  const auto setWritable = [](const fs::path& folder, bool writable) {
    // The folder matters as much as the file, since SQLite creates its journal beside the
    // database. Adding or removing changes the owner's write bit and leaves the other permissions
    // as they were.
    for (const fs::path& path : {folder / "save.db", folder}) {
      fs::permissions(path, fs::perms::owner_write, writable ? fs::perm_options::add : fs::perm_options::remove);
    }
  };
  driver.RestartWithFolder([&](const fs::path& folder) { setWritable(folder, false); });
  EXPECT_THAT(driver.Game().TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
  CloseSignIn();
  Run("gold 1e6\n wait 5");
  EXPECT_TRUE(IsShown(kNotice));
  const double gold = Gold();

  setWritable(temp.Path(), true);
  EXPECT_TRUE(WaitUntil([] { return !IsShown(kNotice); }, 6));
  Run("kill");
  EXPECT_GE(Gold(), gold);
}

}  // namespace
}  // namespace pebblor
