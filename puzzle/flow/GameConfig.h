#pragma once

#include <array>

namespace HXGame {

/// The constants of the puzzle. Arrays are indexed by the board size; times are in seconds.
struct GameConfig {
  /// The grid, with its empty outer ring.
  static constexpr std::array Row{10, 12, 14};
  static constexpr std::array Col{7, 8, 9};
  /// Between cell centres, in board units.
  static constexpr std::array Distance{2.1f, 1.69f, 1.46f};
  static constexpr std::array Scale{2.f, 1.6f, 1.4f};
  static constexpr std::array BgScale{1.9f, 1.5f, 1.3f};
  /// How many tile faces there are.
  static constexpr int Types = 63;

  static constexpr float BlockMoveTime = .2f;
  static constexpr float BlockRemoveTime = .5f;
  static constexpr float BlockDotRemoveTime = .5f;
  static constexpr float BlockPropTipsTime = 1;

  /// The props that one rewarded video gives.
  static constexpr int PropCount = 2;
  /// Levels below this one explain a refused link, and end without a video or a pass box.
  static constexpr int VideoLevel = 2;
  /// The levels from which the slot machine, the scratch card and the wheel are unveiled.
  static constexpr int SlotsLv = 1;
  static constexpr int CardLv = 2;
  static constexpr int WheelLv = 3;
};

}  // namespace HXGame
