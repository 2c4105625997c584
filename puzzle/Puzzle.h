#pragma once

namespace HXGame {

/// Makes the puzzle's component classes known to templates.
void RegisterPuzzleComponents();

/// Starts the puzzle in the current runtime. Throws when its scene cannot be made.
void StartPuzzle();

}  // namespace HXGame
