#pragma once

#include <array>

namespace HXGame {

class GameDataMgr;
class GameMgr;

/// All that differs between the four props.
struct Prop {
  int id;
  int (GameDataMgr::*getStock)() const;
  void (GameDataMgr::*setStock)(int);
  void (GameMgr::*use)();
  /// The placement of the video that refills it.
  const char* placement;
  struct {
    const char *click, *use, *adSuccess, *success, *adFailure, *failure;
  } events;

  [[nodiscard]] int Stock() const;
  /// Changes the saved stock; `amount` may be negative.
  void Add(int amount) const;
};

inline constexpr int kJumpOverProp = 1, kRefreshProp = 2, kBoomProp = 3, kPromptProp = 4;

/// In the order of their ids.
extern const std::array<Prop, 4> kProps;

/// Null for an id that is no prop's.
[[nodiscard]] const Prop* FindProp(int id);

}  // namespace HXGame
