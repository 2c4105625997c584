/*
 * Asks the server for a round and opens the wheel's window on the answer, or refuses with a
 * reason. `Show` hands `SendBeginGame` two continuations, and that goes through the base class's
 * `RequestRound`. The constant record gives the shared series code the wheel's game code, view
 * path, gate and ad scenes.
 */
#include "sdk/games/wheel/GameWheelController.h"

#include "sdk/games/shared/RoundRules.h"
#include "sdk/games/wheel/GameWheelView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr SeriesGame kWheel{.code = eGameCode::roulette,
                            .path = VPath::GameWheelPath,
                            .gate = {EntranceType::Turntable, "Turntable_touchoff"},
                            .family = "Turntable",
                            .page = "turntablepage",
                            .videoId = AdScene::TURNTABLE_VIDEO,
                            .doubleId = AdScene::TURNTABLE_DOUBLE,
                            .insId = AdScene::TURNTABLE_INS,
                            .bannerId = AdScene::TURNTABLE_BANNER,
                            .reportsFailedEnd = true};

}  // namespace

GameWheelController::GameWheelController() : SeriesControllerOf(kWheel) {}
GameWheelController::~GameWheelController() = default;

void GameWheelController::Show(const ViewDelegarePtr& viewImp) {
  const auto begun = [this, viewImp](const Adv& adv) {
    // With a total of 5, levels 0 to 4 open the window and level 5 is refused as over the limit.
    if (adv.level < adv.total) return ShowBegun(adv, viewImp);
    kWheel.gate.Refuse(viewImp, ResultType::MaxLimit, RoundRules::kDailyLimit);
  };
  SendBeginGame(begun, [viewImp](ResultType result) {
    RoundRules::TrackAndRefuse(kWheel.gate.touchOff, viewImp, result, RoundRules::kNoNetwork);
  });
}

void GameWheelController::SendBeginGame(Callback<const Adv&> act, Callback<ResultType> failed) {
  // Whatever made the request fail, the caller is told `NetError`.
  RequestRound(std::move(act), [failed] { failed(ResultType::NetError); });
}

}  // namespace Quobin::SDK
