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
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/login/LoginUserInfo.h"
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

  /// What the screen showed once it was kept: the level and the coins.
  struct Shown {
    int level = 0;
    std::int64_t coins = 0;
  };

  /// Plays until the kernel ends the process, and reports what it showed at each level once there was room to keep
  /// it. Between levels the disk fills now and then, and frees again; the limit is the child's alone.
  [[noreturn]] void PlayUntilKilled(int report, long microseconds) {
    Launch();
    AwaitBoard();
    KillAfter(microseconds);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    for (;;) {
      const Shown shown{ReadBoard().level, static_cast<std::int64_t>(LoginUserInfo::Coins())};
      if (write(report, &shown, sizeof shown) < 0) _exit(1);
      const bool fill = random.Range(0, 3) == 0;
      const rlimit full{0, room.rlim_max};
      if (fill) setrlimit(RLIMIT_FSIZE, &full);
      Background(1);
      FinishALevel();
      if (fill) {
        Wait(static_cast<double>(random.Range(0, 10)) / 10);
        setrlimit(RLIMIT_FSIZE, &room);
        // The room that came back is used within a second.
        Wait(1.5);
      }
    }
  }

  /// Launches and waits for the login. Gives how often `text` was said, also before the log was watched, where only
  /// standard error hears it.
  int LaunchHearing(std::string_view text) {
    // Through a pipe, since a full disk would take a file's.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return -1;
    const int usual = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    std::string said;
    std::thread hearer([&] {
      for (std::array<char, 4096> chunk; const ssize_t count = read(ends[0], chunk.data(), chunk.size());) {
        if (count < 0) break;
        said.append(chunk.data(), static_cast<std::size_t>(count));
        if (std::getenv("TWOTURN_LOG")) (void)!write(usual, chunk.data(), static_cast<std::size_t>(count));
      }
    });
    Guarded([&] { Launch(); });
    dup2(usual, STDERR_FILENO);
    close(usual);
    hearer.join();
    close(ends[0]);
    AwaitBoard();
    AwaitLogin();
    int count = Logged(text);
    for (auto at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++count;
    return count;
  }

  Random random{static_cast<std::uint64_t>(Knob("TWOTURN_SEED", 1))};
};

TEST_F(DiskTest, AKillAtAnyMomentOnADiskThatFillsLosesNothingShownAndDamagesNoFile) {
  LaunchPuzzle(SaveAtLevel(1), kSteadyPlay);
  AwaitLogin();
  const std::string device = Preferences::Inst().GetString("UniqueData");
  ASSERT_FALSE(device.empty());
  Shown reached{1, 0};
  for (int kill = 0; kill < Knob("TWOTURN_KILLS", 6); ++kill) {
    Quit();
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const long microseconds = random.Range(1, 1'500'000);
    const pid_t child = fork();
    if (child == 0) {
      Guarded([&] { PlayUntilKilled(ends[1], microseconds); });
      _exit(1);
    }
    close(ends[1]);
    for (Shown shown; read(ends[0], &shown, sizeof shown) == sizeof shown;) reached = shown;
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
    EXPECT_GE(ReadBoard().level, reached.level);
    EXPECT_EQ(Preferences::Inst().GetString("UniqueData"), device) << "the same device, so the same account";
    // The books may be ahead of a screen that the kill stopped before it showed their reply, never behind it.
    EXPECT_GE(Server().Books().coins, reached.coins);
    EXPECT_EQ(static_cast<std::int64_t>(LoginUserInfo::Coins()), Server().Books().coins);
    for (const auto& file : std::filesystem::directory_iterator(application.dataFolder)) {
      ASSERT_THAT(file.path().string(), testing::Not(testing::HasSubstr("damaged")));
      ASSERT_THAT(file.path().string(), testing::Not(testing::HasSubstr(".tmp"))) << "no draft is left behind";
    }
  }
  fmt::print("reached level {} with {} coins\n", reached.level, reached.coins);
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

/// A limit on the size of a file fails every write as a full disk does. The signal that it sends with the failure would
/// end the process: the game is to ignore it itself.
void WhileFull(const std::string&, const Action& play) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{0, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Guarded(play);
  setrlimit(RLIMIT_FSIZE, &limit);
}

void WhileReadOnly(const std::string& folder, const Action& play) {
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  Humbly(play);
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(DiskTest, AFullOrReadOnlyDiskIsLoggedAndTheGameGoesOn) {
  // The sandbox says it on its own threads.
  std::atomic<int> unwrittenBooks = 0;
  LaunchPuzzle(SaveAtLevel(2), kSteadyPlay);
  for (const auto hamper : {WhileFull, WhileReadOnly}) {
    SCOPED_TRACE(hamper == WhileFull ? "full" : "read-only");
    const int level = ReadBoard().level;
    log.clear();
    Log::Inst().OnMessageThreaded([&](const std::string& message, const std::string&, LogType type) {
      unwrittenBooks += type == LogType::Error && message.find("the books cannot be written") != std::string::npos;
    });
    hamper(application.dataFolder, [&] {
      FinishALevel();
      Background(5);
      Wait(1);
    });

    EXPECT_EQ(ReadBoard().level, level + 1);
    EXPECT_EQ(Logged("Cannot write " + application.dataFolder + "/GameData.json"), 1) << "said once";
    if (hamper == WhileFull) {
      // Said after the SDK has started, in a build without its debug lines.
      EXPECT_EQ(Logged("GameData.json will be written once there is room"), 1);
      EXPECT_GT(unwrittenBooks, 0);
      const auto refused = Server().Journal();
      EXPECT_TRUE(std::ranges::any_of(refused, [](const sandbox::Exchange& exchange) { return exchange.code == 500; }))
          << "the server's fault, on the wire";
    }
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
      EXPECT_EQ(LaunchHearing("nothing of this run is booked to the disk"), 1);
      EXPECT_EQ(Application::Inst().keepsNothing, hamper == WhileReadOnly);
      if (hamper == WhileReadOnly) {
        EXPECT_EQ(Logged("Cannot write"), 0) << "what cannot be kept is not tried";
      }
      EXPECT_EQ(Server().Books().coins, books.coins) << "the account that the books hold";
      EXPECT_EQ(static_cast<std::int64_t>(LoginUserInfo::Coins()), books.coins);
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

TEST_F(DiskTest, APipeOrAFolderInPlaceOfAFileOrADraftIsSetAsideOnceAndTheGameIsPlayed) {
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
  // Where earlier runs wrote their drafts: a pipe there held a write for ever, a folder failed every one.
  const std::string folder = application.dataFolder + "/";
  const std::vector<std::string> drafts{folder + "preferences.json.tmp", folder + "UserEventFile.txt.tmp",
                                        folder + "GameData.json.tmp"};
  for (const std::string& draft : drafts) {
    ASSERT_TRUE(draft.ends_with("GameData.json.tmp") ? fs::create_directories(draft + "/inside")
                                                     : mkfifo(draft.c_str(), S_IRUSR | S_IWUSR) == 0);
  }
  int level = 0;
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
    level = ReadBoard().level;
    FinishALevel();
    EXPECT_EQ(ReadBoard().level, level + 1);
    EXPECT_EQ(Logged("Cannot"), 0);
    for (const std::string& draft : drafts) EXPECT_EQ(Logged(draft + " is damaged"), batch.size() > 1 ? 1 : 0);
    Quit();
  }
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(fs::is_fifo(file + ".damaged"));
    EXPECT_FALSE(fs::exists(file + ".damaged2")) << "set aside only once";
    EXPECT_TRUE(!fs::exists(file) || fs::is_regular_file(file));
  }
  for (const std::string& draft : drafts) {
    EXPECT_TRUE(fs::exists(draft + ".damaged")) << draft;
    EXPECT_FALSE(fs::exists(draft)) << draft;
  }
  Launch();
  AwaitBoard();
  EXPECT_EQ(ReadBoard().level, level + 1) << "kept";
}

TEST_F(DiskTest, AnOddSideFileOfTheBooksIsSetAsideAndTheAccountIsKept) {
  LaunchPuzzle(SaveAtLevel(2), kSteadyPlay);
  const std::string books = application.dataFolder + "/sandbox.db";
  const std::pair<const char*, std::function<void()>> spoils[] = {
      {"a folder in place of the index", [&] { fs::create_directories(books + "-shm/inside"); }},
      {"a pipe in place of the log", [&] { ASSERT_EQ(mkfifo((books + "-wal").c_str(), S_IRUSR | S_IWUSR), 0); }},
  };
  for (const auto& [spoil, make] : spoils) {
    SCOPED_TRACE(spoil);
    FinishALevel();
    const sandbox::Statement before = Server().Books();
    Quit();
    make();
    log.clear();
    EXPECT_EQ(LaunchHearing("is not a file that can be read and written and is kept as"), 1);
    EXPECT_EQ(Server().Books().coins, before.coins);
    EXPECT_EQ(Server().Books().cents, before.cents);
    EXPECT_EQ(static_cast<std::int64_t>(LoginUserInfo::Coins()), before.coins);
    FinishALevel();
    AwaitReplies();
    const sandbox::Statement after = Server().Books();
    // The pass box pays coins or cash.
    EXPECT_GT(after.coins + after.cents, before.coins + before.cents) << "the books are written again";
    EXPECT_EQ(Logged("the books cannot be written"), 0);
    EXPECT_TRUE(std::ranges::none_of(Server().Journal(), [](const auto& exchange) { return exchange.code == 500; }));
  }
  EXPECT_TRUE(fs::is_directory(books + "-shm.damaged"));
  EXPECT_TRUE(fs::is_fifo(books + "-wal.damaged"));
}

TEST_F(DiskTest, AKeyOfTheWrongTypeInThePreferencesCostsThatKeyAlone) {
  LaunchPuzzle(SaveAtLevel(2), kSteadyPlay);
  FinishALevel();
  AwaitReplies();
  std::int64_t coins = Server().Books().coins;
  const std::string device = Preferences::Inst().GetString("UniqueData");
  ASSERT_FALSE(device.empty());
  Quit();
  const std::string path = application.dataFolder + "/preferences.json";
  const std::string kept = Files::Read(path).value();
  const std::pair<const char*, const char*> spoils[] = {
      {"a text among the whole numbers", R"("ints": {"Spoilt": "loud", )"},
      {"a fraction among the whole numbers", R"("ints": {"Spoilt": 1.5, )"},
      {"a text among the fractions", R"("floats": {"Spoilt": "x", )"},
      {"a set among the texts", R"("strings": {"Spoilt": {"a": 1}, )"},
  };
  for (const auto& [spoil, opening] : spoils) {
    SCOPED_TRACE(spoil);
    // The spoilt key comes first in its set, where a whole-file reading would have given up on everything after it.
    std::string text = kept;
    const std::string section = std::string(opening).substr(0, std::string_view(opening).find(':') + 1);
    const auto at = text.find(section);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, text.find('{', at) + 1 - at, opening);
    ASSERT_TRUE(Files::Replace(path, text));
    log.clear();
    EXPECT_EQ(LaunchHearing("\"Spoilt\""), 1);
    EXPECT_EQ(Preferences::Inst().GetString("UniqueData"), device);
    EXPECT_FALSE(Preferences::Inst().HasKey("Spoilt"));
    EXPECT_EQ(Server().Books().coins, coins) << "the same account";
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    const int level = ReadBoard().level;
    FinishALevel();
    EXPECT_EQ(ReadBoard().level, level + 1);
    AwaitReplies();
    coins = Server().Books().coins;
    Quit();
  }
}

TEST_F(DiskTest, WhatAFullDiskHeldBackIsWrittenOnceThereIsRoomAndAtQuit) {
  LaunchPuzzle(SaveAtLevel(2), kSteadyPlay);
  const auto savedLevel = [&] {
    const auto save = FromJson<HXGame::GameJsonData>(Files::Read(application.dataFolder + "/GameData.json").value());
    return save ? save->level : 0;
  };
  const std::pair<const char*, std::function<void()>> moments[] = {
      // With no save to come that would make up for it.
      {"room comes back", [&] { Wait(1.5); }},
      {"the game quits", [&] { Quit(); }},
  };
  for (const auto& [moment, after] : moments) {
    SCOPED_TRACE(moment);
    if (!app) {
      Launch();
      AwaitBoard();
    }
    const int level = ReadBoard().level;
    WhileFull(application.dataFolder, [&] {
      FinishALevel();
      Preferences::Inst().SetInt("Spoilt", level);
    });
    EXPECT_EQ(savedLevel(), level);
    after();
    EXPECT_EQ(savedLevel(), level + 1);
    EXPECT_EQ(FromJson<JsonValue>(Files::Read(application.dataFolder + "/preferences.json").value())
                  .value()["ints"]["Spoilt"]
                  .Text(),
              std::to_string(level));
  }
}

TEST_F(DiskTest, ASecondGameOnTheDataFolderSaysSoAndLosesNothing) {
  LaunchPuzzle(SaveAtLevel(4), kSteadyPlay);
  FinishALevel();
  const std::string save = Files::Read(application.dataFolder + "/GameData.json").value();
  const std::string second = fmt::format("echo 'wait 5' | {}/twoturn-drive --data-dir '{}' 2>&1 >/dev/null",
                                         TWOTURN_BIN, application.dataFolder);
  std::FILE* pipe = popen(second.c_str(), "r");
  std::string said;
  for (std::array<char, 4096> chunk; std::fgets(chunk.data(), chunk.size(), pipe);) said += chunk.data();
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << said;
  EXPECT_THAT(said, testing::HasSubstr("is in use by another run"));
  EXPECT_EQ(Files::Read(application.dataFolder + "/GameData.json"), save);

  FinishALevel();
  Launch();
  AwaitBoard();
  EXPECT_EQ(ReadBoard().level, 6);
}

// The run writes into the folder that it locked, wherever that has gone, and never makes another in its place.
TEST_F(DiskTest, AFolderMovedDeletedOrReplacedDuringPlayIsNeverMadeAgainAndPlayGoesOn) {
  namespace fs = std::filesystem;
  const std::string folder = application.dataFolder, moved = folder + "-moved";
  const std::pair<const char*, std::function<void()>> changes[] = {{"moved", [&] { fs::rename(folder, moved); }},
                                                                   {"deleted", [&] { fs::remove_all(folder); }},
                                                                   {"replaced by a file", [&] {
                                                                      fs::remove_all(folder);
                                                                      std::ofstream(folder) << "not a folder";
                                                                    }}};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    application.dataFolder = folder;
    fs::create_directories(folder);
    LaunchPuzzle(SaveAtLevel(4), kSteadyPlay);
    FinishALevel();
    log.clear();
    change();
    FinishALevel();
    FinishALevel();
    Background(5);
    Wait(1);

    EXPECT_EQ(ReadBoard().level, 7);
    EXPECT_EQ(LoginUserInfo::Coins(), Server().Books().coins);
    const bool isMoved = std::string_view(name) == "moved";
    EXPECT_EQ(fs::is_directory(folder), false) << "made again without its lock";
    EXPECT_EQ(Logged("is gone"), isMoved ? 0 : 1) << "said once";
    if (isMoved) {
      EXPECT_THAT(Files::Read(moved + "/GameData.json").value(), testing::HasSubstr(R"("level":7)"));
      const std::string second =
          fmt::format("echo 'wait 5' | {}/twoturn-drive --data-dir '{}' 2>&1 >/dev/null", TWOTURN_BIN, moved);
      std::FILE* pipe = popen(second.c_str(), "r");
      std::string said;
      for (std::array<char, 4096> chunk; std::fgets(chunk.data(), chunk.size(), pipe);) said += chunk.data();
      pclose(pipe);
      EXPECT_THAT(said, testing::HasSubstr("is in use by another run"));
      // The player finds everything in the folder where it went.
      application.dataFolder = moved;
      Launch();
      AwaitBoard();
      AwaitLogin();
      EXPECT_EQ(ReadBoard().level, 7);
      EXPECT_EQ(LoginUserInfo::Coins(), Server().Books().coins);
    }
    Quit();
    EXPECT_FALSE(fs::is_directory(folder)) << "made again at quit";
    fs::remove_all(moved);
    fs::remove_all(folder);
  }
  application.dataFolder = folder;
}

}  // namespace
}  // namespace test
