/*
 * Sets up the pick-one game on top of OfferController, giving it the game's description, window
 * and pacing model.
 */
#include "sdk/games/pickone/PickOneGameController.h"

#include "sdk/games/pickone/PickOneGameView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr OfferGame kPickOne{.path = VPath::PickOneGameView,
                             .jingle = "PickOneGameView/Audio/Curtain",
                             .family = "pickone",
                             .videoFailure = "广告加载失败",
                             .tracksOpenedDialog = true};

}  // namespace

PickOneGameController::PickOneGameController() : OfferController(kPickOne, TypeName<PickOneGameView>()) {
  // Set in the constructor, so that the model is in place before the first offer.
  m_pacing = &SetModel<PickOneGameModel>();
}

Ref<BaseView> PickOneGameController::OpenWindow() { return OpenOnMiddleLayer<PickOneGameView>(); }

}  // namespace Quobin::SDK
