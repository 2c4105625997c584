#include "tests/support/SecondGame.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "fmt/format.h"

namespace test {

SecondGame::SecondGame(const std::string& dataFolder, const std::string& url, int seed) {
  const std::string config = dataFolder + ".config.json";
  std::ofstream(config) << fmt::format(R"({{"serverUrl": "{}"}})", url);
  int toGame[2], fromGame[2];
  if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
  const std::string drive = std::string(TWOTURN_BIN) + "/twoturn-drive", seedText = std::to_string(seed);
  const std::string log = dataFolder + ".log";
  m_pid = fork();
  if (m_pid == 0) {
    dup2(toGame[0], STDIN_FILENO);
    dup2(fromGame[1], STDOUT_FILENO);
    // What it logs is kept beside its folder, for a test that fails.
    const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, STDERR_FILENO);
    execl(drive.c_str(), drive.c_str(), "--data-dir", dataFolder.c_str(), "--config", config.c_str(), "--seed",
          seedText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toGame[0]);
  close(fromGame[1]);
  m_in = toGame[1];
  m_out = fromGame[0];
  if (m_pid < 0) throw std::runtime_error("the second game cannot start");
}

SecondGame::~SecondGame() {
  try {
    Begin("quit");
  } catch (const std::runtime_error&) {
    // It has ended already; what is left is to reap it.
  }
  close(m_in);
  // Whatever it still says is read, so that it never waits on a full pipe.
  for (char bytes[4096]; read(m_out, bytes, sizeof bytes) > 0;) {
  }
  close(m_out);
  int status = 0;
  waitpid(m_pid, &status, 0);
}

void SecondGame::Begin(std::string_view command) {
  const std::string line = std::string(command) + "\n";
  // A pipe that nobody reads would end this process by its signal.
  if (waitpid(m_pid, nullptr, WNOHANG) != 0 ||
      write(m_in, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    throw std::runtime_error("the second game has ended");
  }
}

std::string SecondGame::Reply() {
  std::size_t end;
  while ((end = m_buffer.find('\n')) == std::string::npos) {
    char bytes[4096];
    const ssize_t count = read(m_out, bytes, sizeof bytes);
    if (count <= 0) throw std::runtime_error("the second game has ended");
    m_buffer.append(bytes, static_cast<std::size_t>(count));
  }
  std::string line = m_buffer.substr(0, end);
  m_buffer.erase(0, end + 1);
  return line;
}

std::string SecondGame::Execute(std::string_view command) {
  Begin(command);
  return Reply();
}

}  // namespace test
