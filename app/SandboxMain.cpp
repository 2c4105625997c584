/*
 * Runs the sandbox as a server program of its own: it reads the options, starts the server, prints
 * the URL on standard output and sleeps until SIGINT or SIGTERM. Requests, warnings and errors are
 * reported on standard error, apart from the URL. When the wait ends the server is destroyed and
 * the program returns 0; a standard exception during the start gives 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "sandbox/Sandbox.h"

namespace {

// Seconds east of UTC for the present moment, such as 3600 in a zone one hour ahead and a negative
// number to the west.
int LocalUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return static_cast<int>(localtime_r(&now, &local)->tm_gmtoff);
}

std::string ReadScenario(const std::string& path) {
  if (path.empty()) return {};
  const std::ifstream file(path);
  // The parser has only checked that the file exists, which does not mean that it can be opened.
  if (!file) throw std::runtime_error("sandbox: cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Never the body: it may hold a receiving account.
void Log(const sandbox::Exchange& exchange, int status) {
  // The path is printed quoted and escaped, so a line break within it cannot split the log line.
  fmt::print(stderr, "{} {:?} -> {} (code {})\n", exchange.method, exchange.path, status, exchange.code);
}

void ServeUntilInterrupted(sandbox::Options options) {
  // Blocked before the server starts its threads, so that the signals come to this one.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  options.served = Log;
  sandbox::Sandbox server(std::move(options));
  fmt::print("{}\n", server.Url());
  // Output into a pipe is buffered, and without the flush a program waiting for the URL might not
  // see it while the server runs.
  std::fflush(stdout);

  int signal = 0;
  // Works only because both signals are blocked: otherwise their default action would end the
  // process at once, and the server's destructor would not run.
  sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  // Drawn before the command line is read, so that --seed replaces it when given.
  sandbox::Options options{.seed = std::random_device{}(),
                           .utcOffset = LocalUtcOffset,
                           .warn = [](const std::string& text) { fmt::print(stderr, "{}\n", text); },
                           .error = [](const std::string& text) { fmt::print(stderr, "error: {}\n", text); }};
  std::string scenarioFile;

  CLI::App app("The local reward server of Two Turns. Prints its address, and serves until interrupted.");
  app.add_option("--data-dir", options.dataDir, "Where the books are kept")->required();
  app.add_option("--scenario", scenarioFile, "JSON merged over what the sandbox offers")->check(CLI::ExistingFile);
  app.add_option("--port", options.port, "The loopback port (default: a free one)")->check(CLI::Range(0, 65535));
  app.add_option("--seed", options.seed, "Makes the luck of new players repeatable");
  CLI11_PARSE(app, argc, argv);

  // A write past the limit on a file's size then fails as on a full disk, where the signal would end the server.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    // Found from the program's own place, not the working folder: a binary in /opt/game/bin looks
    // in /opt/game/bin/../assets/Sandbox.
    options.resourceDir = std::filesystem::canonical("/proc/self/exe").parent_path() / "../assets/Sandbox";
    options.scenario = ReadScenario(scenarioFile);
    ServeUntilInterrupted(std::move(options));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
