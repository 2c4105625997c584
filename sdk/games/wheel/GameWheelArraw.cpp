/*
 * Swings the wheel's pointer to its struck angle and back, with sound and sparks, and eases it to
 * rest after the spin.
 */
#include "sdk/games/wheel/GameWheelArraw.h"

#include "engine/render/Particles.h"
#include "sdk/framework/Framework.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kRestAngle = -10, kStruckAngle = 10;
constexpr float kSwingSeconds = .2f, kRestSeconds = 1;

}  // namespace

void GameWheelArraw::Tick() {
  Node& pointer = GetNode();
  QBAudio::Ins().PlayMusic(QBAudioRes::GameWheel());
  pointer.Child(0).Require<Particles>().Play();
  // Edges can come faster than the .4 second swing: eight slices at 720 degrees a second pass one
  // every .0625 seconds. The old swing has to go first.
  m_swing.Kill();
  m_swing = Tween::Sequence(*this)
                .Append(Tween::Rotate(pointer, kStruckAngle, kSwingSeconds).SetEase(Ease::OutQuart))
                .Append(Tween::Rotate(pointer, kRestAngle, kSwingSeconds));
}

void GameWheelArraw::Rest() {
  m_swing.Kill();
  m_swing = Tween::Rotate(GetNode(), kRestAngle, kRestSeconds);
}

}  // namespace Quobin::SDK
