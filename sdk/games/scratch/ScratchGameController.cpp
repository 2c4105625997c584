/*
 * Fills in what the shared series controller needs to run the scratch game, such as its code,
 * window path, gate texts and ad scenes. The constructor also registers the components that make
 * up a card, and a pause is passed on to the open view.
 */
#include "sdk/games/scratch/ScratchGameController.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/games/scratch/ScratchEffect.h"
#include "sdk/games/scratch/ScratchGameView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr SeriesGame kGame{
    .code = eGameCode::scratch,
    .path = VPath::ScratchGamePath,
    .gate = {.entrance = EntranceType::Scratcher,
             .touchOff = "scratcher_touchoff",
             .closed = "不是激励用户或者强制隐藏"},
    .family = "scratcher",
    .page = "scratchpage",
    .videoId = AdScene::SCRATCH_VIDEO,
    .doubleId = AdScene::SCRATCH_DOUBLE,
    .insId = AdScene::SCRATCH_INS,
    .bannerId = AdScene::SCRATCH_BANNER,
};

}  // namespace

ScratchGameController::ScratchGameController() : SeriesControllerOf(kGame) {
  ComponentRegistry::Register<ScratchCard, EraseProgress, ScratchEffect>();
}

ScratchGameController::~ScratchGameController() = default;

void ScratchGameController::SetPause(bool pause) {
  // With no window open there is no view, and the request is dropped.
  if (const auto view = GetView()) view->SetPause(pause);
}

}  // namespace Quobin::SDK
