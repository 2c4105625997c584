#pragma once

#include <functional>
#include <string>

#include "engine/core/Application.h"

namespace app {

/// What one run of the app is made from.
struct Options {
  engine::Application application;
  /// JSON laid over the SDK's settings, and over what the sandbox offers; either may be empty.
  std::string config, scenario;
  bool demo = false;
  /// How far ahead of UTC the in-process sandbox keeps its days at a moment (Unix seconds), as a server in another
  /// zone does; by default the device's zone.
  std::function<int(std::int64_t)> sandboxUtcOffset;
};

/// Fills in what is the same in every run: the app's name, version and identifier.
void Identify(engine::Application& application);

/// The `main` of a program: reads the command line, then calls `run`. A fault is one line on standard error.
int Main(int argc, char** argv, const std::string& description, const std::function<void(Options)>& run);

}  // namespace app
