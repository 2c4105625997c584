/*
 * Puts the file and preference stores through a full disk, odd things at a draft's name, damaged
 * text and a restart. A replacement that fails leaves the old content and waits until WriteWaiting
 * can write it. Preferences write themselves shortly after a change, so the tests wait .1 s before
 * they look at the file.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, AReplaceThatFindsNoRoomLeavesTheOldContentAndWritesTheNewestOnceThereIsRoom) {
  const std::string path = Files::InDataFolder("new/folder/save"), content("a\0b", 3);
  EXPECT_FALSE(Files::Read(path));
  EXPECT_EQ(Logged(path), 0);
  ASSERT_TRUE(Files::Replace(path, content));

  // A limit on a file's size fails a write as a full disk does.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The soft limit drops to one byte; with the hard limit kept, the process may raise it again
  // below.
  const rlimit tight{1, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  EXPECT_FALSE(Files::Replace(path, "other"));
  // A later replacement takes the place of the waiting one, so "newer" is what gets written once
  // there is room.
  EXPECT_FALSE(Files::Replace(path, "newer"));
  EXPECT_FALSE(Files::WriteWaiting());
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(Files::Read(path), content);
  EXPECT_EQ(Logged("Cannot write " + path), 1) << "said once while it waits";

  EXPECT_TRUE(Files::WriteWaiting());
  EXPECT_EQ(Files::Read(path), "newer");
  EXPECT_TRUE(Files::WriteWaiting()) << "nothing waits";
}

TEST_F(StorageTest, NothingAtTheNameOfADraftStandsInTheWayOfAReplace) {
  const std::string path = Files::InDataFolder("save");
  // Opening a FIFO for writing blocks until a reader comes, so a draft written straight to this
  // name would hang.
  ASSERT_EQ(mkfifo((path + ".tmp").c_str(), S_IRUSR | S_IWUSR), 0);
  ASSERT_EQ(mkdir((path + ".tmp.AbCdEf").c_str(), 0700), 0);
  std::ofstream(path + ".tmp.XyZ123") << "half written by a run that was killed";

  EXPECT_TRUE(Files::Replace(path, "new"));
  EXPECT_TRUE(Files::Replace(path, "newer"));
  EXPECT_EQ(Files::Read(path), "newer");
  // The FIFO is moved aside by the first Replace, so the second has nothing more to report.
  EXPECT_TRUE(std::filesystem::is_fifo(path + ".tmp.damaged"));
  EXPECT_EQ(Logged(path + ".tmp is damaged"), 1);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp.XyZ123"));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp.AbCdEf")) << "only drafts are removed";
}

TEST_F(StorageTest, AMappedFileKeepsWhatItHeldWhenOpenedAfterItIsReplaced) {
  const std::string path = Files::InDataFolder("font"), content("a\0b", 3);
  EXPECT_FALSE(Files::Map(path));
  EXPECT_FALSE(Files::Map(Files::InDataFolder("")));
  EXPECT_EQ(Logged(path), 0);
  ASSERT_TRUE(Files::Replace(path, ""));
  // An empty file maps to an empty view, unlike a missing one, although mmap itself refuses a
  // length of zero.
  EXPECT_EQ(Files::Map(path)->size(), 0u);
  EXPECT_EQ(Logged(path), 0);
  ASSERT_TRUE(Files::Replace(path, content));
  const auto mapped = Files::Map(path);
  ASSERT_TRUE(mapped);
  ASSERT_TRUE(Files::Replace(path, "other"));
  EXPECT_EQ(*mapped, content);
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossARestart) {
  Preferences& before = Preferences::Inst();
  before.SetInt("int", -3);
  before.SetFloat("float", 2);
  before.SetString("text", "7");
  before.SetInt("gone", 1);
  // Long enough for "gone" to reach the disk, so that its deletion has to be written too.
  Wait(.1);
  before.DeleteKey("gone");
  Restart();

  const Preferences& after = Preferences::Inst();
  EXPECT_EQ(after.GetInt("int"), -3);
  EXPECT_EQ(after.GetFloat("float"), 2);
  EXPECT_EQ(after.GetString("text"), "7");
  // The value was stored as text, so asking for an int gives the default although "7" would parse.
  EXPECT_EQ(after.GetInt("text", 9), 9);
  EXPECT_FALSE(after.HasKey("gone"));
}

TEST_F(StorageTest, PreferencesAreWrittenOnlyWhenSomethingHasChanged) {
  const std::string path = Files::InDataFolder("preferences.json");
  Preferences::Inst().SetInt("a", 1);
  Wait(.1);
  // With the file gone, a second write would show by its return.
  ASSERT_TRUE(Files::Exists(path) && Files::Remove(path));
  Preferences::Inst().SetInt("a", 1);
  Wait(.1);
  EXPECT_FALSE(Files::Exists(path));
}

TEST_F(StorageTest, EachDamagedPreferenceFileIsKept) {
  const std::string path = Files::InDataFolder("preferences.json");
  for (const char* damaged : {R"({"ints":{"a":1)", "second"}) {
    // In the second round "a" has just been set; saving it first keeps it from landing on top of
    // the damaged text.
    Preferences::Inst().Save();
    Files::Replace(path, damaged);
    Restart();
    EXPECT_FALSE(Preferences::Inst().HasKey("a"));
    Preferences::Inst().SetInt("a", 2);
  }
  EXPECT_EQ(Files::Read(path + ".damaged"), R"({"ints":{"a":1)");
  // The second damaged file gets a name of its own, so the first copy isn't overwritten.
  EXPECT_EQ(Files::Read(path + ".damaged2"), "second");
}

}  // namespace
}  // namespace test
