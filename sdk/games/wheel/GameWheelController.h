#pragma once

#include "sdk/games/shared/SeriesController.h"

namespace Quobin::SDK {

class GameWheelView;

class GameWheelModel : public SeriesModel<GameWheelModel> {};

/// The wheel: a slice for each of the server's prizes, and a pointer that stops on the one it grants.
class GameWheelController : public SeriesControllerOf<GameWheelView, GameWheelModel> {
 public:
  GameWheelController();
  ~GameWheelController() override;

  using SeriesController::Show;
  /// Checking the gate is the facade's part. With the day's spins used up, it fails with `MaxLimit`.
  void Show(const ViewDelegarePtr& viewImp) override;
  void SendBeginGame(engine::Callback<const Adv&> act, engine::Callback<ResultType> failed);
  void SpinComlete(engine::Callback<const Adv&> act, engine::Callback<const MsgAckRoot&> failed) {
    SendGameEnd(std::move(act), std::move(failed));
  }
};

}  // namespace Quobin::SDK
