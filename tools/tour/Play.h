#pragma once

#include <functional>
#include <optional>

#include "app/GameCommands.h"
#include "engine/core/Application.h"
#include "puzzle/board/LinkRules.h"
#include "puzzle/flow/GameJsonData.h"

/// Playing the running app by taps, for the tour, the tests and the bench.
namespace tour {

using app::ActiveViews;
using app::ReadBoard;
using app::TouchCell;

/// The save of a player who has seen both guides.
[[nodiscard]] HXGame::GameJsonData SaveAtLevel(int level);
/// Call it before the launch.
void WriteSave(const engine::Application& application, const HXGame::GameJsonData& save);
/// Whether a level is dealt; not so at home.
[[nodiscard]] bool HasBoard();
/// Runs the loading screen to its end; throws when no level follows.
void AwaitBoard();

[[nodiscard]] int TilesLeft();
/// The first pair that links, with the cells between.
[[nodiscard]] std::optional<HXGame::Path> NextLink();
/// Taps the two ends of `NextLink`, in four frames. False when there is none, or the taps did not remove it, or the
/// level is gone.
bool LinkOnePair();
/// Links pair after pair and returns right after the last taps; the level ends 1.5 s later. `beforeEachLink` may close
/// whatever has come up over the board. Throws when play gets stuck.
void EmptyBoard(const std::function<void()>& beforeEachLink = {});
/// The same, and runs on until the level has ended: in the next one, or in a video or the pass pop-up.
void ClearLevel(const std::function<void()>& beforeEachLink = {});

}  // namespace tour
