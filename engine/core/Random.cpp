/*
 * Steps a 64-bit state and scrambles it; the ranges derive from `Next`, so the order of calls
 * decides what each one gets.
 */
#include "engine/core/Random.h"

#include "engine/core/Singles.h"

namespace engine {

Random& Random::Inst() { return *FindSingle<Random>(); }

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t z = m_state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int Random::Range(int low, int high) {
  // An empty range returns before `Next` and leaves the sequence where it was.
  if (high <= low) return low;
  // Subtracted in 64 bits, as the span of two ints can overflow an int. From -2 to 3 the span is
  // 5, the remainder 0 to 4 and the result -2 to 2.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

// The top 24 bits fit a float exactly, so the largest value is 1 - 2^-24 and nothing rounds up to
// 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

}  // namespace engine
