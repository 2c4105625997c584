/*
 * Fits the award's icon to a size of 100 in the pick-one window.
 */
#pragma once

#include "sdk/games/pickone/ThreeBoxView.h"

namespace Quobin::SDK {

class PickOneGameView : public ThreeBoxView {
  static constexpr int kRewardSize = 100;

  void FitReward(QBCurrencyIconConfig& icon) override { icon.FitSize(kRewardSize); }
};

}  // namespace Quobin::SDK
