#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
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
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec fuse{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000}};
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0) _exit(1);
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
  namespace fs = std::filesystem;
  // Root would write there all the same.
  __user_cap_header_struct thread{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
  syscall(SYS_capget, &thread, usual.data());
  auto humble = usual;
  humble[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  syscall(SYS_capset, &thread, humble.data());
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  Guarded(play);
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  syscall(SYS_capset, &thread, usual.data());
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
    FinishALevel();
    Launch();
    AwaitBoard();
    AwaitLogin();
    EXPECT_EQ(ReadBoard().level, level + 2) << "the next save makes up for the lost one";
    ASSERT_EQ(FindTheWayOut(random), "");
  }
}

}  // namespace
}  // namespace test
