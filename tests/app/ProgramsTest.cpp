/*
 * Runs the built programs as child processes of a shell and judges them by their exit status,
 * their output and the files they leave behind. The fixture's Run starts each command inside the
 * test's data folder, so relative paths in a command and the files that a test writes or reads
 * meet there. What goes to stderr is seen only where a command redirects it to stdout.
 */
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Programs : public RuntimeTest {
 protected:
  // `status` is the shell's exit code, or -1 when the shell itself did not exit normally.
  struct Outcome {
    int status;
    std::string output;
  };

  /// A shell command in the data folder, with the programs on its path.
  [[nodiscard]] Outcome Run(std::string_view command) const {
    // The assignment to PATH is a step of its own, so it holds for every program in `command`,
    // pipelines included.
    const std::string line =
        fmt::format("cd '{}' && PATH='{}':$PATH && {}", application.dataFolder, TWOTURN_BIN, command);
    std::FILE* pipe = popen(line.c_str(), "r");
    std::string output;
    for (std::array<char, 4096> chunk; std::fgets(chunk.data(), chunk.size(), pipe);) output += chunk.data();
    // Called after the output has been read to its end, so that the child cannot block on a full
    // pipe while this process waits for it.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }
};

TEST_F(Programs, BadInputGivesOneMessageThatNamesIt) {
  // 170 characters of three bytes each, in folders that each fit a name.
  std::string longFolder = "far";
  // Each folder name is 57 characters of three bytes, 171 bytes, within the usual limit of 255 for
  // one name; only the path as a whole grows too long.
  for (int part = 0; part < 3; ++part) {
    longFolder += "/";
    for (int character = 0; character < 57; ++character) longFolder += "\u904a";
  }
  Files::Replace(application.dataFolder + "/broken.json", "{");
  Files::Replace(application.dataFolder + "/typo.json", R"({"playr": {}})");
  // Each row pairs a command with the text its message must contain. A `{}` is filled with
  // longFolder, and the formatting leaves rows without one unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"twoturn-drive --data-dir d --size big", "--size"},
      {"twoturn-drive --data-dir d --platform toaster", "--platform"},
      {"twoturn-drive --data-dir d --config none.json", "none.json"},
      {"twoturn-drive --data-dir d --config broken.json", "broken.json"},
      {"twoturn-drive --data-dir d --scenario typo.json", "playr"},
      {"twoturn-drive --data-dir broken.json/d", "broken.json/d"},
      {"twoturn-drive --data-dir '{}'", "path too long"},
      {"twoturn-sandbox --data-dir d --scenario broken.json", "scenario"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 twoturn --data-dir d", "No display"},
  };
  for (const auto& [command, named] : cases) {
    const auto [status, output] =
        Run(fmt::format("{} 2>&1 </dev/null", fmt::format(fmt::runtime(command), longFolder)));
    // A shell answers 126 or 127 for a command it cannot run and 128 plus the signal's number for
    // one that was killed, so 1 to 125 means that the program itself refused.
    EXPECT_THAT(status, AllOf(testing::Gt(0), testing::Lt(126))) << command;
    EXPECT_THAT(output, HasSubstr(named)) << command;
    EXPECT_LE(std::ranges::count(output, '\n'), 2) << output;
  }
}

TEST_F(Programs, TheDriverPlaysTheGameALineAtATime) {
  // A folder of its own, since this run holds the test's.
  Files::Replace(application.dataFolder + "/d/GameData.json", R"({"level":1,"guide":1})");
  Files::Replace(application.dataFolder + "/quiet.json", R"({"entrances": {"NoviceWithdraw": false}})");
  const auto [status, output] = Run(
      R"(printf '%s\n' 'wait 3' views 'cell 1 1' board 'ad skip' 'net lose' 'net off' 'background 5' events 'tap m_SettingBtn' )"
      R"('drag 1 1 9 9 0.1' 'shot s.png' 'frames 2' | twoturn-drive --data-dir d --seed 1 --scenario quiet.json 2>log)");
  EXPECT_EQ(status, 0);
  // printf puts each of the 13 commands on its own line and each gets one line of answer; the log
  // is kept out by `2>log`. No quit is sent, so the driver also has to stop at the end of its
  // input.
  EXPECT_EQ(std::ranges::count(output, '\n'), 13);
  EXPECT_THAT(output, AllOf(Not(HasSubstr(R"("ok":false)")), HasSubstr(R"("MainView")"), HasSubstr(R"("level":1,)"),
                            HasSubstr(R"("name":"app_front")"), HasSubstr(R"("draw_calls")")));
  EXPECT_EQ(Picture::Decode(Files::Read(application.dataFolder + "/s.png").value()).value().height, 1334);
}

// The XDG rules call for absolute paths. HOME is absolute here, through $PWD, and no --data-dir is
// given, so the preferences must land under it; a program that honoured `rel` would create it
// inside cwd.
TEST_F(Programs, ARelativeXdgDataHomeIsIgnored) {
  const auto [status, output] =
      Run("mkdir -p cwd && cd cwd && echo quit | HOME=\"$PWD/../home\" XDG_DATA_HOME=rel twoturn-drive 2>/dev/null");
  EXPECT_EQ(status, 0) << output;
  EXPECT_TRUE(Files::Exists(application.dataFolder + "/home/.local/share/twoturn/preferences.json"));
  EXPECT_FALSE(Files::Exists(application.dataFolder + "/cwd/rel"));
}

}  // namespace
}  // namespace test
