/*
 * Starts small motions from the enable hooks of components, by setting a starting pose and then
 * tweening away from it. `Rotate` instead advances its own angle every frame.
 */
#include "sdk/framework/view/EnterMotions.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace Quobin::SDK::View {

void EnterMove::OnEnable() {
  const Vec2 rest = GetNode().LocalPosition();
  GetNode().SetLocalPosition(rest - Vec2(0, .5f));
  Tween::LocalMoveY(GetNode(), rest.y, .3f);
}

void EnterRotate::OnEnable() { Spin(GetNode(), 5); }

void EnterScale::OnEnable() {
  GetNode().SetScale(.9f);
  Tween::Scale(GetNode(), 1, .2f);
}

void Spin(Node& node, float secondsPerTurn) {
  // Starting at 0 makes each loop a whole turn, so the restart from 360 does not show.
  node.SetEuler(Vec3(0));
  Tween::Rotate(node, 360, secondsPerTurn).SetEase(Ease::Linear).SetLoops(-1);
}

}  // namespace Quobin::SDK::View

void QBViewEnterScale::Bind(Fields& fields) { ENGINE_BIND(fields, m_Time, m_InitScale, m_EndScale); }

void QBViewEnterScale::OnEnable() {
  GetNode().SetScale(m_InitScale);
  Tween::Scale(GetNode(), m_EndScale, m_Time).SetEase(Ease::OutBack);
}

void Rotate::OnStart() { angle = GetNode().Euler(); }

void Rotate::Update() {
  constexpr float kDegreesPerSecond = 100;
  // The remainder keeps the angle within one turn: 359 plus 2 gives 1.
  angle.y = std::fmod(angle.y + kDegreesPerSecond * Clock::Inst().DeltaTime(), 360.f);
  GetNode().SetEuler(angle);
}
