#pragma once

#include "puzzle/flow/GameData.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// The board's frame, and its size on the screen.
struct BGMgr {
  /// Hides the frames and puts the board's root back at the origin, unscaled.
  static void ResetBlockBG();
  /// Shows the frame of the level's size.
  static void SetBGScale(const GameData& gameData);
  /// Scales the board to the screen.
  static void MoveBlockBoard();

  /// 1 at 750 x 1334, less on a taller screen, and hardly more on a squat one.
  [[nodiscard]] static float ScaleFor(engine::Vec2 screenSize);
};

/// Keeps its node scaled like the board when the window changes shape.
class BoardFit : public engine::Component {
  void OnEnable() override { Update(); }
  void Update() override;

  engine::Vec2 m_screenSize{0};
};

}  // namespace HXGame
