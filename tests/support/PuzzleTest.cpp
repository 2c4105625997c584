/*
 * Writes the save between two runs, so the next launch starts from it.
 */
#include "tests/support/PuzzleTest.h"

namespace test {

void PuzzleTest::Play(const HXGame::GameJsonData& save) {
  Quit();
  WriteSave(application, save);
  Launch();
  AwaitBoard();
}

}  // namespace test
