#include "puzzle/ztbase/PoolSys.h"

#include <stdexcept>

namespace ZTBASE {

using namespace engine;

Node& IPool::GetObj(const std::string& name) {
  while (!m_Pools.empty()) {
    Node* waiting = m_Pools.front();
    m_Pools.pop_front();
    if (!waiting) continue;
    waiting->SetActive(true);
    return *waiting;
  }
  Node* made = Resources::Instantiate("Prefabs/" + name);
  if (!made) throw std::runtime_error("the pool cannot make a " + name);
  made->SetName(name);
  return *made;
}

void IPool::RecycleObj(Node& obj) {
  obj.SetActive(false);
  m_Pools.emplace_back(obj);
}

}  // namespace ZTBASE
