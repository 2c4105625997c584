#pragma once

#include "sdk/games/shared/SpinView.h"
#include "sdk/games/slot/SlotItem.h"

namespace Quobin::SDK {

/// The slot machine's window; features open it through `GameSlotController`.
class GameSlotView : public SpinView {
 private:
  void OnCreate() override;
  void ShowPlay() override;
  void SpinBegin() override;
  void Land(const Adv& result) override;
  void Halt() override;
  [[nodiscard]] TrackArgs FailureArgs() const override { return {"ad_need", AdNeed()}; }

  void OnStopped(const Adv& result);
  void Win();
  void Lose(Adv result);

  std::array<engine::Ref<SlotItem>, ReelRules::kReels> cols;
  /// The lever, the lights and the pay line.
  engine::Ref<engine::Animator> m_cabinet;
};

}  // namespace Quobin::SDK
