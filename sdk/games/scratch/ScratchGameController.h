#pragma once

#include "sdk/games/shared/SeriesController.h"

namespace Quobin::SDK {

class ScratchGameView;

/// What a round says of its card.
struct Scratch {
  Balances reward;
  ENGINE_RECORD(reward)
};

class ScratchGameModel : public SeriesModel<ScratchGameModel> {};

/// The scratch card: card after card in one window. Its activity listeners run as each card's award is claimed.
class ScratchGameController : public SeriesControllerOf<ScratchGameView, ScratchGameModel> {
 public:
  ScratchGameController();
  ~ScratchGameController() override;

  /// Settles the card that has been scratched.
  void ScratchComlete(engine::Callback<const Adv&> act, engine::Callback<const MsgAckRoot&> failed) {
    SendGameEnd(std::move(act), std::move(failed));
  }
  /// Stops the front card from being scratched, for a window that opens over it.
  void SetPause(bool pause);
};

}  // namespace Quobin::SDK
