/*
 * Makes a button wobble by handling enter and exit itself and passing other pointer events on to
 * Button. The isEnter flag allows one wobble per entry, until an exit clears it.
 */
#include "sdk/games/pickone/BoxButtonScale.h"

#include "engine/scene/Node.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kShakeSeconds = .5f, kShakeStrength = .1f, kRestSeconds = .2f;

}  // namespace

bool BoxButtonScale::Wants(PointerKind kind) const {
  return kind == PointerKind::Enter || kind == PointerKind::Exit || Button::Wants(kind);
}

void BoxButtonScale::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerKind::Enter) return OnPointerEnter(event);
  if (event.kind == PointerKind::Exit) return OnPointerExit(event);
  Button::OnPointer(event);
}

void BoxButtonScale::OnPointerEnter(const PointerEvent&) {
  if (std::exchange(isEnter, true)) return;
  StopShaking();
  Node& box = GetNode();
  // The 0.5 s shake is followed by 0.2 s back to exactly 1, which also repairs a scale left by a
  // wobble that was cut short.
  m_shake = Tween::Sequence(box)
                .Append(Tween::ShakeScale(box, kShakeSeconds, Vec2(kShakeStrength)))
                .Append(Tween::Scale(box, 1.f, kRestSeconds));
}

}  // namespace Quobin::SDK
