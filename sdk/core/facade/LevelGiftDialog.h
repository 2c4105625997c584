#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Singles.h"
#include "sdk/core/facade/DataSource.h"
#include "sdk/core/server/RoundRecords.h"

namespace Quobin::SDK {

/// How the level gift reaches the settle dialog, whose controller sets `show`. The dialog credits a prop that is among
/// the round's `balances`.
struct LevelGiftDialog {
  static LevelGiftDialog& Inst() { return Single<LevelGiftDialog>(); }

  Callback<const DataSourcePtr&, const Adv&> show;
};

}  // namespace Quobin::SDK
