/*
 * Works out where and when the wheel stops, without touching any node.
 */
#include "sdk/games/wheel/WheelRules.h"

#include <algorithm>
#include <cmath>

namespace Quobin::SDK::WheelRules {
namespace {

constexpr float kSpinSeconds = 5, kShortestLanding = 3;

}  // namespace

float SliceAngle(int index, int slices) { return kTurn / 2 - kTurn * index / slices; }

int EdgesPassed(float angle, int slices) {
  // The half shifts the step from a slice's middle to its edge: with 8 slices, 180 gives 0 and
  // 202.5 gives 1. `floor` keeps the steps even below zero, where a cast alone would merge two.
  return static_cast<int>(std::floor((angle - kTurn / 2) / kTurn * slices + .5f));
}

float SecondsLeft(float elapsed) { return std::max(kShortestLanding, kSpinSeconds - elapsed); }

Landing LandOn(float restAngle, float duration) {
  // For rest angle 135 and 3.8 seconds, 7.6 turns round to 8, giving angle 3015 in 3.9875 seconds.
  // Rounding to whole turns keeps the slice under the pointer.
  const float turns = std::nearbyint(duration * (kDegreesPerSecond / kTurn));
  return {restAngle + turns * kTurn, duration + restAngle / kDegreesPerSecond};
}

}  // namespace Quobin::SDK::WheelRules
