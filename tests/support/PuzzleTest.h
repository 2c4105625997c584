#pragma once

#include "tests/support/AppTest.h"
#include "tools/tour/Play.h"

namespace test {

using namespace tour;

/// The whole app, played from a given save.
class PuzzleTest : public AppTest {
 protected:
  /// Launches the app and waits for the board.
  void Play(const HXGame::GameJsonData& save);
  void Play(int level) { Play(SaveAtLevel(level)); }
};

}  // namespace test
