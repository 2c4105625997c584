#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/drive/Driver.h"

/// What the tests that try to break the game have in common. See docs/testing.md.
namespace test {

/// A whole number from the environment, for the long runs.
[[nodiscard]] int Knob(const char* name, int fallback);
/// Has the kernel end this process by SIGKILL after so many microseconds, whatever it is doing then.
void KillAfter(long microseconds);

template <class List>
[[nodiscard]] const auto& OneOf(const List& list, engine::Random& random) {
  return list[random.Next() % std::size(list)];
}

[[nodiscard]] std::vector<engine::Driver::NodeInfo> Tappables();
void TapOn(const engine::Driver::NodeInfo& node);

/// Whether level time stays stopped for long with no blocking view or guide up. Runs frames while it does.
[[nodiscard]] bool TimeStandsStill();

/// Taps its way back to a board whose time runs, or to the demo panel, as a player would who has had enough. Gives what
/// is wrong when there is no way, or when level time stands still with nothing up that holds it; else nothing.
[[nodiscard]] std::string FindTheWayOut(engine::Random& random);

}  // namespace test
