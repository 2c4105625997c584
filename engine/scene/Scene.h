#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// The tree of nodes, and the calls that each frame makes on their components.
class Scene {
 public:
  Scene();
  ~Scene();
  static Scene& Inst();

  /// The unnamed node above all others.
  [[nodiscard]] Node& Root() const { return *m_root; }
  /// The nearest node named like the path's first step, anywhere in the scene, then the rest of the path below it.
  [[nodiscard]] static Node* Find(std::string_view path);

  void StartComponents();
  void FixedUpdate(float seconds);
  void Update();
  void LateUpdate();
  void NotifyPause(bool paused);
  void NotifyQuit();
  /// Frees what was destroyed since the last call.
  void Sweep();

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void Call(const std::vector<Component*>& components, void (Component::*hook)());
  [[nodiscard]] std::vector<Component*> ActiveComponents() const;

  std::unique_ptr<Node> m_root;
  std::vector<Ref<Component>> m_starting;
  std::vector<Component*> m_fixedUpdating, m_updating, m_lateUpdating;
  std::vector<std::unique_ptr<Object>> m_dead;
  double m_fixedTimeOwed = 0;
};

}  // namespace engine
