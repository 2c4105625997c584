/*
 * Starts a scale tween to pressScale on a press and one to normalScale on a release, both over the
 * same duration.
 */
#include "engine/motion/PressScale.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"

namespace engine {

void PressScale::Bind(Fields& fields) { ENGINE_BIND(fields, pressScale, normalScale, duration); }

bool PressScale::Wants(PointerKind kind) const { return kind == PointerKind::Down || kind == PointerKind::Up; }

// Whatever is not Down counts as a release here.
void PressScale::OnPointer(const PointerEvent& event) { event.kind == PointerKind::Down ? OnDown() : OnUp(); }

void PressScale::OnDown() { Tween::Scale(GetNode(), pressScale, duration); }

void PressScale::OnUp() { Tween::Scale(GetNode(), normalScale, duration); }

}  // namespace engine
