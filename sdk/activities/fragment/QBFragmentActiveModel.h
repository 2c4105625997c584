#pragma once

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A cell of a module. Its `type` is one of the kinds in `DebrisConfig`.
struct QBFragmentRewardModel {
  std::string id, type, title, icon;
  ENGINE_RECORD(id, type, title, icon)
};

/// One way to win: the bubbles, or the lucky spin.
struct QBFragmentModuleModel {
  /// The cool-down after a play, in seconds; the plays used today, and those allowed.
  int interval = 0, level = 0, levels = 0;
  std::vector<QBFragmentRewardModel> pieces;
  ENGINE_RECORD(interval, level, levels, pieces)
};

/// A prize that takes `target` pieces, of which the player has `taked`.
struct QBFragmentModel {
  std::string type, id, title, icon;
  int target = 0, taked = 0;
  ENGINE_RECORD(type, id, title, icon, target, taked)
};

/// The prize-piece activity as the server describes it.
struct QBFragmentActiveModel {
  std::string begin, finish;
  int status = 0;
  std::optional<QBFragmentModuleModel> daverevis, spins;
  std::optional<std::vector<QBFragmentModel>> pieces;
  /// After a settle: what was won, and how much of it.
  QBFragmentRewardModel reward;
  float awardAmount = 0;
  ENGINE_RECORD(begin, finish, status, daverevis, spins, pieces, reward, awardAmount)
};

}  // namespace Quobin::SDK
