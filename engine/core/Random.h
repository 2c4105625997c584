#pragma once

#include <cstdint>

namespace engine {

/// The game's random source: fast, seedable and the same on every platform. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}
  static Random& Inst();

  [[nodiscard]] std::uint64_t Next();
  /// From `low` up to but not including `high`; `low` when the range is empty.
  [[nodiscard]] int Range(int low, int high);
  [[nodiscard]] float Range(float low, float high);
  /// From 0 up to but not including 1.
  [[nodiscard]] float Value();

 private:
  std::uint64_t m_state;
};

}  // namespace engine
