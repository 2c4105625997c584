#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace test {

/// Another game in a process of its own, on its own data folder, driven a command a line as `twoturn-drive` is (see
/// docs/testing.md). After `Sandbox::ShareAccount` it plays on the account of the game under test, as the same player's
/// second phone would.
class SecondGame {
 public:
  /// Starts it against the server at `url`; a save already in `dataFolder` is played from.
  SecondGame(const std::string& dataFolder, const std::string& url, int seed = 1);
  /// Ends it as a user would.
  ~SecondGame();
  SecondGame(const SecondGame&) = delete;
  SecondGame& operator=(const SecondGame&) = delete;

  /// Runs the command, and returns its line of JSON.
  std::string Execute(std::string_view command);
  /// Starts the command without waiting for it, so that both games play at once; `Reply` returns its line.
  void Begin(std::string_view command);
  [[nodiscard]] std::string Reply();

 private:
  pid_t m_pid = -1;
  int m_in = -1, m_out = -1;
  std::string m_buffer;
};

}  // namespace test
