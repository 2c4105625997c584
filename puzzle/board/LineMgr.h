#pragma once

#include "puzzle/board/Block.h"
#include "puzzle/flow/GameData.h"

namespace HXGame {

/// Draws a path as one segment on each of its cells but the last.
class LineMgr {
 public:
  void Init(const GameData& gameData) { m_difficulty = gameData.difficulty; }

  /// A link or a hint: the line, and a star on each cell.
  void DrawLine(const BlockList& path) const;
  /// A refused link: the error line, with its corners numbered.
  void DrawLineError(const BlockList& path) const;

  /// Leaves the stars, which are flying away by then.
  static void ClearLine(const BlockList& path);
  static void ClearLineError(const BlockList& path);
  static void ClearLineProp(const BlockList& path) { ClearLineError(path); }

 private:
  void DrawSegments(const BlockList& path, const engine::MaterialPtr& material) const;

  int m_difficulty = 0;
};

}  // namespace HXGame
