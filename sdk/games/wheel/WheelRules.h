#pragma once

/// The wheel's geometry and timing. Its angle is in degrees, clockwise.
namespace Quobin::SDK::WheelRules {

inline constexpr float kTurn = 360;
/// Its speed while the server has not answered.
inline constexpr float kDegreesPerSecond = 720;

struct Landing {
  float angle, seconds;
};

/// The angle at which the middle of a slice is under the pointer.
[[nodiscard]] float SliceAngle(int index, int slices);
/// How many slice edges pass the pointer on the way from the middle of the first slice to `angle`.
[[nodiscard]] int EdgesPassed(float angle, int slices);
/// How much longer a spin lasts that has been answered after `elapsed` seconds.
[[nodiscard]] float SecondsLeft(float elapsed);
/// Whole turns at about the waiting speed for `duration`, and then on to `restAngle`.
[[nodiscard]] Landing LandOn(float restAngle, float duration);

}  // namespace Quobin::SDK::WheelRules
