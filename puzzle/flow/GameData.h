#pragma once

#include <string>
#include <vector>

#include "puzzle/ztbase/IData.h"

namespace HXGame {

/// The settings of the level being played.
struct GameData : ZTBASE::IData {
  int level = 1;
  /// The board size, an index into the arrays of `GameConfig`.
  int difficulty = 0;
  int levelTime = 0;
  /// The bomb's fuse in seconds; 0 for a level without one.
  int boomTime = 0;
  /// The slide directions, one for each removal in turn: "0" up, "1" right, "2" down, "3" left.
  std::vector<std::string> expand;
};

}  // namespace HXGame
