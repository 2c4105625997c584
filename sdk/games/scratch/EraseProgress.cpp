/*
 * In each late frame in which the card is scratched, draws its mask into one pixel and reads the
 * red channel as the fraction cleared.
 */
#include "sdk/games/scratch/EraseProgress.h"

namespace Quobin::SDK {

using namespace engine;

void EraseProgress::OnCreate() {
  Card = &GetNode().Require<ScratchCard>();
  scratchMode = Card->Mode();
}

void EraseProgress::LateUpdate() {
  if (std::exchange(scratchMode, Card->Mode()) != Card->Mode()) ResetProgress();
  if (isCompleted || !Card->IsScratching()) return;

  renderPercent.Draw(std::array{Rect{{0, 0}, {1, 1}}}, *Card->Progress);
  currentProgress = renderPercent.ReadPixel(0, 0).r;
  OnProgress(currentProgress);
  // The threshold counts in Erase mode only: .29 waits, .3 completes.
  if (scratchMode == ScratchMode::Erase && currentProgress < kCompleteAt) return;
  OnCompleted(currentProgress);
  isCompleted = true;
}

}  // namespace Quobin::SDK
