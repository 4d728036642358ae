/*
 * Runs the save store against a real folder and closes, damages, locks or kills it between writes.
 * Setters change the values in memory, Commit hands them to the disk, and reopening shows what
 * really arrived. A failed commit keeps its values for a later one, and reports a run of failures
 * once.
 */
#include <csignal>
#include <fstream>

#include <unistd.h>

#include "platform/base/StartError.h"
#include "platform/store/KeyValueStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/PlayerRights.h"

namespace pebblor {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public EngineTest {
 protected:
  // The old store must be closed before the new one opens, as two stores on one folder are
  // refused. The reference is good until the next Reopen or reset.
  KeyValueStore& Reopen() {
    store.reset();
    return store.emplace(folder);
  }

  // Declared before the store, which is opened from it. The space, question mark and percent sign
  // would change the meaning of a path that was put into a URI unescaped.
  const fs::path folder = temp.Path() / "a save? 100%";
  std::optional<KeyValueStore> store{folder};
};

TEST_F(KeyValueStoreTest, KeepsCommittedValuesWithTheirTypes) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string odd("'; --\0\xff", 7);
  store->SetInt("int", -7);
  store->SetFloat("float", 2);
  store->SetString(odd, odd);
  store->SetInt("deleted", 1);
  store->Commit();
  store->DeleteKey("deleted");
  store->Flush();
  store->Commit();
  store->SetInt("uncommitted", 1);

  EXPECT_EQ(Reopen().Keys(), (std::vector<std::string>{odd, "float", "int"}));
  EXPECT_EQ(store->GetInt("int"), -7);
  EXPECT_EQ(store->GetFloat("float"), 2);
  EXPECT_EQ(store->GetString(odd), odd);
  // A value read as another type counts as absent and gives the default.
  EXPECT_EQ(store->GetInt("float", 9), 9);
  EXPECT_FALSE(store->Notice());
}

TEST_F(KeyValueStoreTest, MovesEachDamagedFileAside) {
  store->SetString("long", std::string(50000, 'x'));
  store->Commit();
  store.reset();
  // The value alone takes 50000 bytes, so the cut surely loses part of it.
  fs::resize_file(folder / "save.db", 20000);
  EXPECT_TRUE(Reopen().Notice());
  EXPECT_FALSE(store->HasKey("long"));

  store.reset();
  std::ofstream(folder / "save.db") << "no database";
  EXPECT_TRUE(Reopen().Notice());
  // The second damaged file gets the next number instead of replacing the first; 11 is the length
  // of "no database".
  EXPECT_EQ(fs::file_size(folder / "save.db.damaged-1"), 20000);
  EXPECT_EQ(fs::file_size(folder / "save.db.damaged-2"), 11);

  store->SetInt("fresh", 1);
  store->Commit();
  EXPECT_TRUE(Reopen().HasKey("fresh"));
}

TEST_F(KeyValueStoreTest, RefusesASecondCopyAndAFolderThatIsAFile) {
  // The fixture's own store still holds the folder here.
  EXPECT_THROW(KeyValueStore{folder}, StartError);
  EXPECT_THROW(KeyValueStore{folder / "save.db"}, StartError);
}

TEST_F(KeyValueStoreTest, ReportsAFullDiskOnceAndCatchesUp) {
  {
    const FullDisk full;
    for (const char* key : {"a", "b", "c"}) {
      store->SetInt(key, 1);
      store->Commit();
    }
    EXPECT_TRUE(store->SavingFails());
  }
  EXPECT_EQ(TakeErrors().size(), 1);

  // Nothing new is set: this commit writes the three values left over from the failed ones.
  store->Commit();
  EXPECT_FALSE(store->SavingFails());
  EXPECT_EQ(Reopen().Keys().size(), 3);
}

TEST_F(KeyValueStoreTest, OpeningASoundFileLeavesItAsItWas) {
  store->SetInt("gold", 5);
  store->Commit();
  store.reset();
  const auto bytes = [this] {
    std::ifstream file(folder / "save.db", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  // Read with the store closed, as is the second reading, so that two finished files are compared.
  const std::string before = bytes();
  Reopen();
  store.reset();
  EXPECT_EQ(bytes(), before);
}

// What a player may do to the save folder, and undo while the game plays on.
struct Unwritable {
  const char* name;
  // Plain function pointers, so the lambdas can capture nothing and are given the folder.
  void (*Cause)(const fs::path& folder);
  void (*Mend)(const fs::path& folder);
};

// GoogleTest finds this by its name and namespace, and prints the case by its name.
void PrintTo(const Unwritable& unwritable, std::ostream* out) { *out << unwritable.name; }

void SetWritable(const fs::path& path, bool writable) {
  fs::permissions(path, fs::perms::owner_write, writable ? fs::perm_options::add : fs::perm_options::remove);
}

class UnwritableSaveTest : public KeyValueStoreTest, public testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableSaveTest, PlaysOnAndSavesOnceItCan) {
  store->SetInt("gold", 5);
  store->Commit();
  store.reset();
  {
    // In force to the end of the block, so the damage, the play and the mending all happen under
    // it.
    const PlayerRights rights;
    GetParam().Cause(folder);
    // Reading must work although the folder or file cannot be written.
    EXPECT_EQ(Reopen().GetInt("gold"), 5);
    store->SetInt("gold", 6);
    store->Commit();
    store->SetInt("gold", 7);
    store->Commit();
    EXPECT_TRUE(store->SavingFails());
    EXPECT_EQ(TakeErrors().size(), 1);

    GetParam().Mend(folder);
    // The store is still the one opened while writing was impossible; it must recover without
    // being reopened, and save the latest value, 7, not 6.
    store->Commit();
    EXPECT_FALSE(store->SavingFails());
  }
  EXPECT_EQ(Reopen().GetInt("gold"), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnwritableSaveTest,
    testing::Values(Unwritable{"a read-only folder", [](const fs::path& folder) { SetWritable(folder, false); },
                               [](const fs::path& folder) { SetWritable(folder, true); }},
                    Unwritable{"a read-only file",
                               [](const fs::path& folder) { SetWritable(folder / "save.db", false); },
                               [](const fs::path& folder) { SetWritable(folder / "save.db", true); }},
                    // SQLite makes its index with the file's permissions, and leaves it when the file is made writable.
                    Unwritable{"a read-only file and the index left by it",
                               [](const fs::path& folder) {
                                 SetWritable(folder / "save.db", false);
                                 // The file has to exist before its permission can be taken away.
                                 std::ofstream(folder / "save.db-shm").put('\0');
                                 SetWritable(folder / "save.db-shm", false);
                               },
                               [](const fs::path& folder) { SetWritable(folder / "save.db", true); }}));

TEST_F(KeyValueStoreTest, AKilledProcessLeavesAWholeFrame) {
  const auto playUntilKilled = [this] {
    Reopen();
    // SIGKILL cannot be caught, so no destructor gets to tidy the store. The alarm is set after
    // the first commit, which guarantees one saved frame.
    std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
    for (int frame = 1;; ++frame) {
      store->SetInt("bought", frame);
      // Always the negative of the other value, so a commit saved by halves would show as a
      // mismatch.
      store->SetInt("gold", -frame);
      store->Commit();
      if (frame == 1) ualarm(20000, 0);
    }
  };
  // The death test runs in a child process that opens the folder itself, so the parent must let go
  // of it.
  store.reset();
  EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_GT(Reopen().GetInt("bought"), 0);
  EXPECT_EQ(store->GetInt("gold"), -store->GetInt("bought"));
}

}  // namespace
}  // namespace pebblor
