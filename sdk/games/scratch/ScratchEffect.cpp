/*
 * Runs a looping tween that scales and lifts its node together and swings back.
 */
#include "sdk/games/scratch/ScratchEffect.h"

namespace Quobin::SDK {

using namespace engine;

void ScratchEffect::Bind(Fields& fields) {
  fields("auto", autoPlay);
  ENGINE_BIND(fields, scale, jumpY, interval, loop);
}

void ScratchEffect::OnCreate() {
  if (autoPlay) Play();
}

void ScratchEffect::Play() {
  constexpr float kSeconds = .5f;
  // Back to rest first, since the lift is added to the icon's current height: a restart in
  // mid-bounce would climb.
  Stop();
  Node& icon = GetNode();
  sequence = Tween::Sequence(*this)
                 .Append(Tween::Scale(icon, scale, kSeconds).SetEase(Ease::OutCirc))
                 .Join(Tween::LocalMoveY(icon, icon.LocalPosition().y + jumpY, kSeconds).SetEase(Ease::OutCirc))
                 .SetLoops(loop, Loop::Yoyo)
                 .SetDelay(interval);
}

void ScratchEffect::Stop() {
  sequence.Rewind();
  sequence.Kill();
}

}  // namespace Quobin::SDK
