/*
 * Keeps the hooks in step with the node's and the component's state: SetEnabled and End both go
 * through Sync, which calls OnEnable or OnDisable only when m_running changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Sync();
}

void Component::Destroy() {
  if (m_ending) return;
  End();
  m_node->Release(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (m_ending || !m_node->IsActive()) return {};
  m_hostsRoutines = true;
  return Scheduler::Inst().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
  if (std::exchange(m_hostsRoutines, false)) Scheduler::Inst().StopAll(*this);
}

RoutineHandle Component::After(Wait wait, Action action) { return StartRoutine(Delayed(wait, std::move(action))); }

void Component::CreateIfDue() {
  if (m_created || m_ending || !m_node->IsActive()) return;
  m_created = true;
  Guarded([this] { OnCreate(); });
}

void Component::Sync() {
  CreateIfDue();
  const bool present = m_node->IsActive() && !m_ending;
  if (!present) StopAllRoutines();

  const bool running = present && m_enabled;
  // The new state is stored before the hook runs, so a hook that leads back into Sync does not
  // trigger itself again.
  if (std::exchange(m_running, running) == running) return;
  if (running && !m_started) Scene::Inst().m_starting.emplace_back(this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::End() {
  // Set before Sync, which then counts the component as absent, stops its routines and disables it
  // while handles still work.
  if (std::exchange(m_ending, true)) return;
  Sync();
  Expire();
  if (m_created) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
