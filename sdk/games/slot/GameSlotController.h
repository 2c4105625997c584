#pragma once

#include "sdk/games/shared/SeriesController.h"

namespace Quobin::SDK {

class GameSlotView;

class GameSlotModel : public SeriesModel<GameSlotModel> {};

/// The slot machine: three reels that stop on the symbol of the server's prize.
class GameSlotController : public SeriesControllerOf<GameSlotView, GameSlotModel> {
 public:
  GameSlotController();
  ~GameSlotController() override;

  void SpinComlete(engine::Callback<const Adv&> act, engine::Callback<const MsgAckRoot&> failed) {
    SendGameEnd(std::move(act), std::move(failed));
  }
};

}  // namespace Quobin::SDK
