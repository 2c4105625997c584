#pragma once

#include "tools/bake/Recipe.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

/// Plays `recipe`, scaled so that its loudest sample is the recipe's peak.
[[nodiscard]] std::vector<float> Synthesise(const Recipe& recipe);

/// A 16-bit mono WAV file of `samples`.
[[nodiscard]] std::string EncodeWav(const std::vector<float>& samples);

}  // namespace bake
