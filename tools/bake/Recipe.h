#pragma once

#include <string>
#include <vector>

namespace bake {

enum class Instrument { kBell, kMarimba, kPluck, kKeys, kBass, kFlute, kPad, kSweep, kNoise };

/// One sound of one instrument. Times are in seconds, pitches in hertz.
struct Note {
  Instrument instrument{};
  double start = 0;
  double length = 0;
  double attack = 0;  ///< 0 for the instrument's own.
  double gain = 1;
  double pitch = 0;
  double endPitch = 0;  ///< Where a sweep, or the filter of a noise, arrives.
};

/// A `.sound` file, as docs/art.md describes it.
struct Recipe {
  std::vector<Note> notes;
  double loop = 0;  ///< The length of a seamless loop; 0 for a clip that dies away.
  double echoDelay = 0;
  double echoFeedback = 0;
  double room = 0;
  double peak = 0.5;
};

/// Throws an error that names `file` and the line if `text` is no recipe.
[[nodiscard]] Recipe ParseRecipe(const std::string& text, const std::string& file);

}  // namespace bake
