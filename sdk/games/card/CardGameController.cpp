/*
 * Sets up the shared offer flow for the card game: the constant supplies its settings, the model
 * its pacing, and OpenWindow the view that the base class works with.
 */
#include "sdk/games/card/CardGameController.h"

#include "sdk/games/card/CardGameView.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr OfferGame kCard{.path = VPath::CardGameView,
                          .jingle = "CardGameView/Audio/Deal",
                          .family = "card",
                          .endFailure = RoundRules::kNoNetwork,
                          .showloading = true};

}  // namespace

CardGameController::CardGameController() : OfferController(kCard, TypeName<CardGameView>()) {
  // The base keeps the model's address, so the model must outlive this controller.
  m_pacing = &SetModel<CardGameModel>();
}

Ref<BaseView> CardGameController::OpenWindow() { return OpenOnMiddleLayer<CardGameView>(); }

}  // namespace Quobin::SDK
