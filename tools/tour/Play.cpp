#include "tools/tour/Play.h"

#include <algorithm>

#include "engine/drive/Driver.h"
#include "engine/storage/Files.h"
#include "puzzle/board/BlockMgr.h"
#include "puzzle/flow/GameDataSys.h"
#include "puzzle/wiring/LevelFlow.h"

namespace tour {

using namespace engine;
using namespace HXGame;

namespace {

/// From a link's second tap to the test for a dead or an empty board, and a little more.
constexpr double kRemovalSeconds = 1.6;
/// Until its slide has come to rest.
constexpr double kSlideSeconds = .75;
constexpr int kMostFailedLinks = 5;

}  // namespace

GameJsonData SaveAtLevel(int level) { return {.level = level, .guide = 1, .boomguide = 1}; }

void WriteSave(const Application& application, const GameJsonData& save) {
  Files::Replace(application.dataFolder + "/" + GameDataSys::kFileName, ToJson(save), /*flush=*/false);
}

bool HasBoard() {
  return ZTBASE::GameSys::Ins().GetGame<LevelFlow>() && ZTBASE::GameSys::Ins().GetGame<LevelFlow>()->Board();
}

void AwaitBoard() {
  if (!Driver().WaitUntil(HasBoard)) {
    throw DriveError("no level was dealt");
  }
}

int TilesLeft() {
  return static_cast<int>(std::ranges::count_if(ReadBoard().faces, [](int face) { return face != kNoTile; }));
}

std::optional<Path> NextLink() {
  const TileGrid faces = ReadBoard().faces;
  std::vector<Cell> tiles = faces.Cells();
  std::erase_if(tiles, [&](Cell cell) { return faces[cell] == kNoTile; });
  return FindLinkablePair(faces, tiles);
}

bool LinkOnePair() {
  const auto link = NextLink();
  if (!link) return false;
  const int before = TilesLeft();
  // The level may end under the first tap, and the second then lands on whatever came up, which may lead home.
  for (const Cell cell : {link->front(), link->back()}) {
    if (!HasBoard()) return false;
    TouchCell(cell);
  }
  return HasBoard() && TilesLeft() < before;
}

void EmptyBoard(const std::function<void()>& beforeEachLink) {
  const bool slides = !ZTBASE::GameSys::Ins().GetGame<GameMgr>()->Level().expand.empty();
  for (int failures = 0; TilesLeft() > 0;) {
    if (beforeEachLink) beforeEachLink();
    if (LinkOnePair()) {
      failures = 0;
      if (slides && TilesLeft() > 0) Driver().Wait(kSlideSeconds);
    } else if (++failures <= kMostFailedLinks) {
      Driver().Wait(kRemovalSeconds);
    } else {
      throw DriveError(fmt::format("play is stuck with {} tiles left, under {}", TilesLeft(), ActiveViews().back()));
    }
  }
}

void ClearLevel(const std::function<void()>& beforeEachLink) {
  EmptyBoard(beforeEachLink);
  Driver().Wait(kRemovalSeconds);
}

}  // namespace tour
