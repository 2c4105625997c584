#pragma once

#include "engine/core/Singles.h"
#include "sdk/core/facade/ViewDelegare.h"

namespace Quobin::SDK {

/// The facade's entrances that a feature's own icons and buttons open, so that the facade's checks and refusal events
/// apply to them too. The entrances are defined in the wiring above every feature, which sets these when the SDK's
/// scene is loaded.
struct EntranceHooks {
  using Opener = engine::Callback<const ViewDelegarePtr&>;

  static EntranceHooks& Inst() { return engine::Single<EntranceHooks>(); }

  Opener slot, scratch, wheel, signIn, threeDayGift, novice;
};

}  // namespace Quobin::SDK
