#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Fields;
class Node;
struct NodeParts;

/// Behaviour or looks on a node. Overriding a hook is all it takes to be called; overrides may be private.
class Component : public Object {
 public:
  [[nodiscard]] Node& GetNode() const { return *m_node; }

  [[nodiscard]] bool IsEnabled() const { return m_enabled; }
  [[nodiscard]] bool IsActiveAndEnabled() const { return m_running; }
  void SetEnabled(bool enabled);
  /// Takes this component off its node. It is dead at once and freed at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait. It stops when this component is destroyed or its node deactivated, and
  /// does not start on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// A routine that waits, then calls `action`, which may therefore capture `this`.
  RoutineHandle After(Wait wait, Action action);

  /// Reads the template's values and finds the nodes that the fields stand for; called once, before `OnCreate`.
  virtual void Bind(Fields&) {}
  /// When the node is first active: after the nodes below it and before it, ahead of its later siblings.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before the first update.
  virtual void OnStart() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Handles to this component are empty already; the node's children are still there.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;

  /// Files this component among the parts that its node keeps at hand; the kinds that drawing, hit tests and layout
  /// ask for override it, so that the scene need not know them.
  virtual void FileUnder(NodeParts& /*parts*/) {}

  enum Tick : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  /// Brings the hooks that were called in line with the state of the node and the component.
  void Sync();
  void CreateIfDue();
  void End();

  Node* m_node = nullptr;
  std::uint8_t m_ticks = 0;
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;
  bool m_started = false;
  bool m_ending = false;
  bool m_hostsRoutines = false;
};

}  // namespace engine
