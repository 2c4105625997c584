#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DriverTuning.h"

namespace engine {

enum class Platform { Android, IPhone, Editor };

/// The facts of one run of the app, fixed when its `Runtime` is made.
struct Application {
  static const Application& Inst();

  std::string productName;
  std::string version;
  std::string identifier;
  Platform platform = Platform::Android;

  /// Where everything that the app writes lives; no trailing slash.
  std::string dataFolder;
  /// Found by the runtime at start: the data folder cannot be written to, so that the run keeps nothing and does not
  /// try to.
  bool keepsNothing = false;
  /// The baked resources; by default `assets` beside the folder of the program.
  std::string resourceFolder;

  int width = 750;
  int height = 1334;
  /// A person is playing, in a window, with sound and on the machine's clocks. Otherwise the app runs off screen and
  /// silently, and its clocks move only with its frames.
  bool interactive = false;
  std::optional<std::uint64_t> seed;
  /// Where the wall clock starts, in milliseconds since 1970 UTC, and how far local time is ahead of it. By default
  /// the machine's.
  std::optional<std::int64_t> wallClockMs;
  std::optional<int> utcOffsetSeconds;
  /// Which boot of the machine this run is in, and how long ago it began, in seconds. By default the machine's.
  std::string bootId;
  std::optional<double> bootSeconds;
  /// How to spend memory and time against the GL driver.
  DriverTuning driver = kBuildDriver;
};

}  // namespace engine
