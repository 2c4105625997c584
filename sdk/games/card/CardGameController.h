#pragma once

#include "sdk/games/shared/MultipleGameModel.h"
#include "sdk/games/shared/OfferController.h"

namespace Quobin::SDK {

class CardGameModel : public PacedModel<CardGameModel, PacingStores::kCard> {};

/// One face-down card to open. Only the dispatcher shows it.
class CardGameController : public OfferController {
 public:
  CardGameController();

  engine::Ref<BaseView> OpenWindow() override;
};

}  // namespace Quobin::SDK
