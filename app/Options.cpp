/*
 * Turns a command line into the options of one run and calls the program's body with them. The
 * parser itself refuses missing files and unknown platforms; the size, the JSON and the data
 * folder are dealt with afterwards. That happens in the same try block as the body, so a standard
 * exception from either becomes a message and a failing exit code.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace app {
namespace {

std::string DefaultDataFolder() {
  // The base directory rules ask for an absolute path, and to ignore any other: a relative one would follow the
  // working folder from run to run.
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') {
    return fmt::format("{}/twoturn", folder);
  }
  // An empty HOME counts as unset. With HOME=/home/me the folder is /home/me/.local/share/twoturn.
  if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/twoturn", home);
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: give a --data-dir");
}

std::string ReadJsonObject(std::string_view option, const std::string& file) {
  // No file means that the option was not given, and the empty result stands for that.
  if (file.empty()) return {};
  std::ifstream in(file);
  // With exceptions turned off, malformed text gives a discarded value, which is no object. Bad
  // syntax, an unreadable file and a top-level array therefore all end in the one message below.
  const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
  if (!json.is_object()) throw std::runtime_error(fmt::format("{}: {} does not hold a JSON object", option, file));
  return json.dump();
}

void ParseSize(const std::string& text, engine::Application& application) {
  constexpr int kSmallest = 100, kLargest = 8192;
  auto &width = application.width, &height = application.height;
  char rest = 0;
  // The %c is there to catch trailing text: 750x1334 fills two fields, while 750x1334px fills
  // three and is refused. Five digits at most keep the numbers within an int; in 123456x200 the 6
  // stands where the x is due, so only one field is filled.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < kSmallest ||
      std::max(width, height) > kLargest) {
    throw std::runtime_error(
        fmt::format("--size: '{}' is not WxH with sides from {} to {}", text, kSmallest, kLargest));
  }
}

}  // namespace

// Kept apart from Main so that code which makes its own application facts, as the benchmarks do,
// gets the same identity.
void Identify(engine::Application& application) {
  application.productName = "Two Turns";
  application.version = TWOTURN_VERSION;
  application.identifier = "org.example.twoturn";
}

int Main(int argc, char** argv, const std::string& description, const std::function<void(Options)>& run) {
  using engine::Platform;
  // Serves both the parser's check and the lookup below, so that the lookup cannot miss. A new
  // platform needs an entry here and nothing else in this function.
  const std::map<std::string, Platform> platforms{
      {"android", Platform::Android}, {"iphone", Platform::IPhone}, {"editor", Platform::Editor}};

  Options options;
  engine::Application& application = options.application;
  std::string configFile, scenarioFile, platform = "android", size = "750x1334";

  CLI::App cli(description);
  cli.add_option("--data-dir", application.dataFolder, "The app's data folder (default: the XDG data folder)");
  cli.add_option("--config", configFile, "JSON laid over the SDK's settings")->check(CLI::ExistingFile);
  cli.add_option("--scenario", scenarioFile, "JSON merged over what the sandbox offers")->check(CLI::ExistingFile);
  cli.add_option("--platform", platform, "Which platform the app believes it is on")->check(CLI::IsMember(platforms));
  cli.add_flag("--demo", options.demo, "The SDK's demo panel in place of the puzzle");
  cli.add_option("--size", size, "The window's size, as WxH")->capture_default_str();
  cli.add_option("--seed", application.seed, "Makes the run repeatable");
  // Returns from this function by itself on a bad command line, and on a request for help, before
  // anything is run.
  CLI11_PARSE(cli, argc, argv);

  try {
    Identify(application);
    ParseSize(size, application);
    application.platform = platforms.at(platform);
    // Looked up only when no folder was given, so that a run with --data-dir needs neither
    // environment variable.
    if (application.dataFolder.empty()) application.dataFolder = DefaultDataFolder();
    options.config = ReadJsonObject("--config", configFile);
    options.scenario = ReadJsonObject("--scenario", scenarioFile);
    run(std::move(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", cli.get_name(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace app
