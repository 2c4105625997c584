/*
 * Reuses scene nodes instead of making new ones. They queue in m_Pools, where GetObj takes from
 * the front and RecycleObj and Prefill add at the back.
 */
#include "puzzle/ztbase/PoolSys.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace ZTBASE {

using namespace engine;

namespace {

Node& Make(const std::string& name, Node* parent) {
  Node* made = Resources::Instantiate("Prefabs/" + name, parent);
  if (!made) throw std::runtime_error("the pool cannot make a " + name);
  made->SetName(name);
  return *made;
}

}  // namespace

Node& IPool::GetObj(const std::string& name) {
  while (!m_Pools.empty()) {
    Node* waiting = m_Pools.front();
    m_Pools.pop_front();
    // A node destroyed while it waited is dropped, and the next one is tried.
    if (!waiting) continue;
    waiting->SetActive(true);
    return *waiting;
  }
  // The name counts only here; a waiting node is handed out whatever its template, so one pool
  // should hold one kind.
  return Make(name, nullptr);
}

void IPool::Prefill(const std::string& name, int count) {
  // Made below an inactive node, nothing of them is created until they are handed out.
  Node& shelf = Node::Create("Shelf");
  shelf.SetActive(false);
  for (int made = 0; made < count; ++made) {
    Node& waiting = Make(name, &shelf);
    // Must come before the node leaves the shelf, or it would become active at the top of the
    // scene.
    waiting.SetActive(false);
    waiting.SetParent(nullptr);
    m_Pools.emplace_back(waiting);
  }
  shelf.Destroy();
}

int IPool::Waiting() const {
  return static_cast<int>(std::ranges::count_if(m_Pools, [](const Ref<Node>& waiting) { return bool(waiting); }));
}

void IPool::RecycleObj(Node& obj) {
  obj.SetActive(false);
  m_Pools.emplace_back(obj);
}

}  // namespace ZTBASE
