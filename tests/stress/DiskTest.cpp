#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/server/Ledger.h"
#include "sdk/core/tracking/UploadDataManager.h"
#include "sdk/framework/net/EncryUtil.h"
#include "sdk/framework/util/GameUtils.h"
#include "tests/stress/Stress.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

/// Nothing comes between the levels but the pass box, which is booked.
constexpr const char* kSteadyPlay = R"({"player": {"earlierDays": 3}, "entrances": {
    "Bubble": false, "Float": false, "Multiple": false, "Offline": false, "Fragment": false, "Slot": false,
    "Scratcher": false, "Turntable": false, "ScoreArchivement": false}})";

class DiskTest : public SdkTest {
 protected:
  void FinishALevel() {
    const int level = ReadBoard().level;
    ClearLevel();
    while (ReadBoard().level == level && FindTheWayOut(random).empty()) Wait(.1);
  }

  /// Plays until the kernel ends the process, and reports each level that it reaches.
  [[noreturn]] void PlayUntilKilled(int report, long microseconds) {
    Launch();
    AwaitBoard();
    KillAfter(microseconds);
    for (;;) {
      const int level = ReadBoard().level;
      if (write(report, &level, sizeof level) < 0) _exit(1);
      Background(1);
      FinishALevel();
    }
  }

  Random random{static_cast<std::uint64_t>(Knob("TWOTURN_SEED", 1))};
};

TEST_F(DiskTest, AKillAtAnyMomentLosesNoLevelAndDamagesNoFile) {
  LaunchPuzzle(SaveAtLevel(1), kSteadyPlay);
  int reached = 1;
  for (int kill = 0; kill < Knob("TWOTURN_KILLS", 6); ++kill) {
    Quit();
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const long microseconds = random.Range(1, 400'000);
    const pid_t child = fork();
    if (child == 0) {
      Guarded([&] { PlayUntilKilled(ends[1], microseconds); });
      _exit(1);
    }
    close(ends[1]);
    for (int level = 0; read(ends[0], &level, sizeof level) == sizeof level;) reached = level;
    close(ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    // The queues are looked at as the kill left them, before the SDK rewrites them. Both were written before the
    // first kill, and a file that is replaced whole is the old one or the new one, never missing or cut short.
    beforeSdk = [] {
      for (const char* queue : {UploadDataManager::userEventTable, UploadDataManager::userInfoTable}) {
        const auto bytes = Files::Read(Files::InDataFolder(queue));
        ASSERT_TRUE(bytes) << queue;
        const auto rows = JsonValue::Parse(EncryUtil::DecrypData(GameUtils::Trim(*bytes)));
        EXPECT_TRUE(rows && rows->IsArray()) << queue;
      }
    };
    Launch();
    AwaitBoard();
    AwaitLogin();
    EXPECT_GE(ReadBoard().level, reached);
    EXPECT_TRUE(Preferences::Inst().HasKey("UniqueData"));
    for (const auto& file : std::filesystem::directory_iterator(application.dataFolder)) {
      ASSERT_THAT(file.path().string(), testing::Not(testing::HasSubstr("damaged")));
    }
  }
  fmt::print("reached level {}\n", reached);
}

namespace fs = std::filesystem;

/// Without the power to write where the permissions forbid it, which root has.
void Humbly(const Action& play) {
  __user_cap_header_struct thread{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
  syscall(SYS_capget, &thread, usual.data());
  auto humble = usual;
  humble[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  syscall(SYS_capset, &thread, humble.data());
  Guarded(play);
  syscall(SYS_capset, &thread, usual.data());
}

void WhileFull(const std::string&, const Action& play) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const auto usual = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit full{0, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Guarded(play);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, usual);
}

void WhileReadOnly(const std::string& folder, const Action& play) {
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  Humbly(play);
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(DiskTest, AFullOrReadOnlyDiskIsLoggedAndTheGameGoesOn) {
  LaunchPuzzle(SaveAtLevel(2), kSteadyPlay);
  for (const auto hamper : {WhileFull, WhileReadOnly}) {
    SCOPED_TRACE(hamper == WhileFull ? "full" : "read-only");
    const int level = ReadBoard().level;
    log.clear();
    hamper(application.dataFolder, [&] {
      FinishALevel();
      Background(5);
      Wait(1);
    });

    EXPECT_EQ(ReadBoard().level, level + 1);
    EXPECT_GT(Logged("Cannot write " + application.dataFolder + "/GameData.json"), 0);
    // The sandbox could not book on the full disk either, and the round it refused is in doubt until it has had time.
    ASSERT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 70));
    FinishALevel();
    Launch();
    AwaitBoard();
    AwaitLogin();
    EXPECT_EQ(ReadBoard().level, level + 2) << "the next save makes up for the lost one";
    ASSERT_EQ(FindTheWayOut(random), "");
  }
}

TEST_F(DiskTest, AFullOrReadOnlyFolderAtStartKeepsNothingAndTheGameIsPlayed) {
  LaunchPuzzle(SaveAtLevel(2), kSteadyPlay);
  FinishALevel();
  const sandbox::Statement books = Server().Books();
  Quit();
  for (const auto hamper : {WhileFull, WhileReadOnly}) {
    SCOPED_TRACE(hamper == WhileFull ? "full" : "read-only");
    hamper(application.dataFolder, [&] {
      log.clear();
      Launch();
      AwaitBoard();
      AwaitLogin();
      EXPECT_EQ(Application::Inst().keepsNothing, hamper == WhileReadOnly);
      if (hamper == WhileReadOnly) {
        EXPECT_EQ(Logged("Cannot write"), 0) << "what cannot be kept is not tried";
      }
      FinishALevel();
      EXPECT_EQ(ReadBoard().level, 4);
      EXPECT_EQ(FindTheWayOut(random), "");
      Quit();
    });
  }
  Launch();
  AwaitBoard();
  AwaitLogin();
  EXPECT_EQ(ReadBoard().level, 3) << "the save of before";
  EXPECT_EQ(Server().Books().coins, books.coins) << "the books of before";
  EXPECT_FALSE(fs::exists(application.dataFolder + "/sandbox.db.damaged"));
}

TEST_F(DiskTest, DamagedBooksAreKeptAsideAndTheSandboxStartsAfresh) {
  LaunchPuzzle(SaveAtLevel(2), kSteadyPlay);
  const sandbox::Statement opening = Server().Books();
  const std::string books = application.dataFolder + "/sandbox.db";
  const auto overwrite = [&](std::uintmax_t at, std::string_view bytes) {
    std::fstream file(books, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(at));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"cut short", [&] { fs::resize_file(books, fs::file_size(books) / 2); }},
      // The first byte of the second page tells its kind, of which there are four.
      {"a byte flipped", [&] { overwrite(4096, "\x77"); }},
      {"a bad header", [&] { overwrite(0, "SQLite format 2"); }},
      {"a folder in its place", [&] { fs::remove(books), fs::create_directories(books + "/inside"); }},
      {"unreadable", [&] { fs::permissions(books, fs::perms::none); }},
  };
  for (const auto& [damage, spoil] : damages) {
    SCOPED_TRACE(damage);
    // Some coins won, so that books which were not set aside show.
    FinishALevel();
    Quit();
    spoil();
    Humbly([&] {
      Launch();
      AwaitBoard();
      AwaitLogin();
      EXPECT_EQ(Server().Books().coins, opening.coins);
      EXPECT_EQ(Server().Books().cents, opening.cents);
      const int level = ReadBoard().level;
      FinishALevel();
      EXPECT_EQ(ReadBoard().level, level + 1);
    });
    EXPECT_TRUE(fs::exists(books + ".damaged"));
    fs::permissions(books + ".damaged", fs::perms::owner_all);
    fs::remove_all(books + ".damaged");
  }
}

TEST_F(DiskTest, APipeInPlaceOfAFileIsSetAsideOnceAndTheGameIsPlayed) {
  LaunchPuzzle(SaveAtLevel(2), kSteadyPlay);
  FinishALevel();
  Quit();
  std::vector<std::string> files;
  for (const auto& file : fs::recursive_directory_iterator(application.dataFolder)) {
    if (file.is_regular_file()) files.push_back(file.path());
  }
  // Without its save the game starts from the first-run guide; that one comes second, so that a level is played.
  const auto save =
      std::ranges::find_if(files, [](const std::string& file) { return file.ends_with("GameData.json"); });
  ASSERT_NE(save, files.end());
  std::iter_swap(save, files.end() - 1);
  for (const auto& batch : {std::span(files).first(files.size() - 1), std::span(files).last(1)}) {
    for (const std::string& file : batch) {
      fs::remove(file);
      ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0) << file;
    }
    log.clear();
    Launch();
    EXPECT_EQ(FindTheWayOut(random), "");
    AwaitBoard();
    AwaitLogin();
    const int level = ReadBoard().level;
    FinishALevel();
    EXPECT_EQ(ReadBoard().level, level + 1);
    EXPECT_EQ(Logged("Cannot"), 0);
    Quit();
  }
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(fs::is_fifo(file + ".damaged"));
    EXPECT_FALSE(fs::exists(file + ".damaged2")) << "set aside only once";
    EXPECT_TRUE(!fs::exists(file) || fs::is_regular_file(file));
  }
}

}  // namespace
}  // namespace test
