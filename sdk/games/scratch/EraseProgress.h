#pragma once

#include "engine/render/RenderTarget.h"
#include "sdk/games/scratch/ScratchCard.h"

namespace Quobin::SDK {

/// Measures the `ScratchCard` of its node while a finger is on it. The GPU reduces the mask to one pixel, and only
/// that is read back.
class EraseProgress : public engine::Component {
 public:
  using ProgressHandler = engine::Callback<float>;

  /// With this much of the cover gone, a card counts as scratched.
  static constexpr float kCompleteAt = .3f;

  /// Lets the card complete once more.
  void ResetProgress() { isCompleted = false; }
  /// The fraction measured last, from 0 to 1.
  [[nodiscard]] float GetProgress() const { return currentProgress; }

  engine::Ref<ScratchCard> Card;
  /// After every measurement; and once, after the one that completes the card.
  engine::Signal<float> OnProgress, OnCompleted;

 private:
  void OnCreate() override;
  /// Late, so that it sees the stamps of this frame.
  void LateUpdate() override;

  ScratchMode scratchMode = ScratchMode::Erase;
  engine::RenderTarget renderPercent{1, 1};
  float currentProgress = 0;
  bool isCompleted = false;
};

}  // namespace Quobin::SDK
