#pragma once

#include "engine/storage/Record.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// What the device remembers of the rating prompt.
struct CommnetInfo {
  /// A fresh record when none is stored, or it cannot be read.
  [[nodiscard]] static CommnetInfo Load();
  /// Counts one more prompt, and stores the record.
  void CountPrompt(std::string when);

  /// Whether that many whole days have passed since the last prompt. Without a readable date they have.
  [[nodiscard]] bool DaysHavePassed(int days) const;
  /// Tracks the one of three consecutive events that stands for this prompt: the first, the second, or a later one.
  void TrackNumbered(eventGameTrack first) const;

  /// The day of the last prompt; on an iPhone with its time.
  std::string date;
  /// The stars that were given; 0 until the player has rated.
  int result = 0;
  /// The prompts so far.
  int index = 0;
  ENGINE_RECORD(date, result, index)
};

}  // namespace Quobin::SDK
