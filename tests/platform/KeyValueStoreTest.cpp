#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/base/StartError.h"
#include "platform/store/KeyValueStore.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public EngineTest {
 protected:
  KeyValueStore& Reopen() {
    store.reset();
    return store.emplace(folder);
  }

  const fs::path folder = temp.Path() / "a save? 100%";
  std::optional<KeyValueStore> store{folder};
};

TEST_F(KeyValueStoreTest, KeepsCommittedValuesWithTheirTypes) {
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
  EXPECT_EQ(store->GetInt("float", 9), 9);
  EXPECT_FALSE(store->Notice());
}

TEST_F(KeyValueStoreTest, MovesEachDamagedFileAside) {
  store->SetString("long", std::string(50000, 'x'));
  store->Commit();
  store.reset();
  fs::resize_file(folder / "save.db", 20000);
  EXPECT_TRUE(Reopen().Notice());
  EXPECT_FALSE(store->HasKey("long"));

  store.reset();
  std::ofstream(folder / "save.db") << "no database";
  EXPECT_TRUE(Reopen().Notice());
  EXPECT_EQ(fs::file_size(folder / "save.db.damaged-1"), 20000);
  EXPECT_EQ(fs::file_size(folder / "save.db.damaged-2"), 11);

  store->SetInt("fresh", 1);
  store->Commit();
  EXPECT_TRUE(Reopen().HasKey("fresh"));
}

TEST_F(KeyValueStoreTest, RefusesASecondCopyAndAFolderThatIsAFile) {
  EXPECT_THROW(KeyValueStore{folder}, StartError);
  EXPECT_THROW(KeyValueStore{folder / "save.db"}, StartError);
}

TEST_F(KeyValueStoreTest, ReportsAFullDiskOnceAndCatchesUp) {
  rlimit normal;
  getrlimit(RLIMIT_FSIZE, &normal);
  const rlimit full{0, normal.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (const char* key : {"a", "b", "c"}) {
    store->SetInt(key, 1);
    store->Commit();
  }
  setrlimit(RLIMIT_FSIZE, &normal);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(TakeErrors().size(), 1);

  store->Commit();
  EXPECT_EQ(Reopen().Keys().size(), 3);
}

TEST_F(KeyValueStoreTest, PlaysOnInAReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
  store->SetInt("gold", 5);
  store->Commit();
  store.reset();
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EQ(Reopen().GetInt("gold"), 5);
  store->SetInt("gold", 6);
  store->Commit();
  EXPECT_EQ(TakeErrors().size(), 1);

  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  store->Commit();
  EXPECT_EQ(Reopen().GetInt("gold"), 6);
}

TEST_F(KeyValueStoreTest, AKilledProcessLeavesAWholeFrame) {
  const auto playUntilKilled = [this] {
    Reopen();
    std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
    for (int frame = 1;; ++frame) {
      store->SetInt("bought", frame);
      store->SetInt("gold", -frame);
      store->Commit();
      if (frame == 1) ualarm(20000, 0);
    }
  };
  store.reset();
  EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_GT(Reopen().GetInt("bought"), 0);
  EXPECT_EQ(store->GetInt("gold"), -store->GetInt("bought"));
}

}  // namespace
}  // namespace pebblor
