/*
 * Drives the components of the node tree. Starting a component enters it in the lists for the
 * ticks it asks for, and the update calls walk those lists rather than the tree. Pause and quit
 * instead collect the components of active nodes afresh. The lists hold plain pointers, so
 * sweeping must clean them before it frees anything.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr double kFixedStepSeconds = .02;

void CollectActive(const Node& node, std::vector<Component*>& components) {
  if (!node.IsActive()) return;
  for (Component* component : node.Components()) components.push_back(component);
  for (const Node* child : node.Children()) CollectActive(*child, components);
}

}  // namespace

Scene::Scene() : m_root(new Node({})) { m_root->m_active = true; }

Scene::~Scene() = default;

Scene& Scene::Inst() { return Single<Scene>(); }

Node* Scene::Find(std::string_view path) {
  const auto slash = path.find('/');
  Node* first = Inst().Root().FindDescendant(path.substr(0, slash));
  return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

void Scene::StartComponents() {
  // By index, since starting one may enable others.
  for (std::size_t i = 0; i < m_starting.size(); ++i) {
    Component* component = m_starting[i];
    // The started mark is tested last and set before the hook runs: a component queued twice
    // starts once, and one that is not running leaves the queue unmarked.
    if (!component || !component->m_running || std::exchange(component->m_started, true)) continue;
    Enlist(*component);
    Guarded([&] { component->OnStart(); });
  }
  m_starting.clear();
}

void Scene::Enlist(Component& component) {
  if (component.m_ticks & Component::kFixedUpdate) m_fixedUpdating.push_back(&component);
  if (component.m_ticks & Component::kUpdate) m_updating.push_back(&component);
  if (component.m_ticks & Component::kLateUpdate) m_lateUpdating.push_back(&component);
}

void Scene::Call(const std::vector<Component*>& components, void (Component::*hook)()) {
  for (Component* component : components) {
    // Tested right before each call, so a component that an earlier hook stopped is passed over.
    if (component->m_running) Guarded([&] { (component->*hook)(); });
  }
}

void Scene::FixedUpdate(float seconds) {
  // Time left over carries to the next call: .05 seconds from zero runs two steps and keeps .01.
  // The slack keeps a rounding error from delaying a step that is due.
  for (m_fixedTimeOwed += seconds; m_fixedTimeOwed + kTimeSlack >= kFixedStepSeconds;
       m_fixedTimeOwed -= kFixedStepSeconds) {
    Call(m_fixedUpdating, &Component::FixedUpdate);
  }
}

void Scene::Update() { Call(m_updating, &Component::Update); }

void Scene::LateUpdate() { Call(m_lateUpdating, &Component::LateUpdate); }

std::vector<Component*> Scene::ActiveComponents() const {
  std::vector<Component*> components;
  CollectActive(*m_root, components);
  return components;
}

void Scene::NotifyPause(bool paused) {
  for (Component* component : ActiveComponents()) {
    if (component->IsAlive()) Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void Scene::NotifyQuit() { Call(ActiveComponents(), &Component::OnApplicationQuit); }

void Scene::Sweep() {
  // Freeing objects may destroy others. The list is emptied before its objects die, so newcomers
  // gather in it and get their own round.
  while (!m_dead.empty()) {
    for (auto* list : {&m_fixedUpdating, &m_updating, &m_lateUpdating}) {
      std::erase_if(*list, [](const Component* component) { return component->m_ending; });
    }
    std::exchange(m_dead, {});
  }
}

}  // namespace engine
