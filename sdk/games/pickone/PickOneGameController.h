#pragma once

#include "sdk/games/shared/MultipleGameModel.h"
#include "sdk/games/shared/OfferController.h"

namespace Quobin::SDK {

class PickOneGameModel : public PacedModel<PickOneGameModel, PacingStores::kPickOne> {};

/// Three boxes on a stage. Only the dispatcher shows it.
class PickOneGameController : public OfferController {
 public:
  PickOneGameController();

  engine::Ref<BaseView> OpenWindow() override;
};

}  // namespace Quobin::SDK
