/*
 * Notes the real time at which a guard is enabled and holds back hits on or below its node until
 * `seconds` have passed; `Input::ReceiverFor` asks it.
 */
#include "engine/input/TapGuard.h"

#include <limits>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {

void TapGuard::Bind(Fields& fields) { ENGINE_BIND(fields, seconds); }

void TapGuard::OnEnable() { m_shownAt = Clock::Inst().RealTime(); }

// Makes the time since showing infinite, until `OnEnable` sets it anew.
void TapGuard::Lift() { m_shownAt = -std::numeric_limits<double>::infinity(); }

bool TapGuard::Holds(const Node* hit) {
  const double now = Clock::Inst().RealTime();
  for (const Node* node = hit; node; node = node->Parent()) {
    const auto* guard = node->Get<TapGuard>();
    if (guard && guard->IsActiveAndEnabled() && now - guard->m_shownAt < guard->seconds) return true;
  }
  return false;
}

}  // namespace engine
