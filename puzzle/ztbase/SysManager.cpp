/*
 * Systems are kept in registration order in one `Framework`, next to the root node and its
 * `ObjectBase`. `InitSys` has to run before `GetObjectBase`, and repeating it changes nothing.
 * Registration and lookup share `Find`, a linear scan by key.
 */
#include "puzzle/ztbase/SysManager.h"

#include <utility>
#include <vector>

#include "puzzle/ztbase/ObjectBase.h"

namespace ZTBASE {

using namespace engine;

namespace {

struct Framework {
  std::vector<std::pair<SysEnum, std::unique_ptr<SysBase>>> Sys;
  Ref<Node> SysGame;
  Ref<ZTBASE::ObjectBase> ObjectBase;
};

}  // namespace

void SysManager::InitSys() {
  auto& framework = Single<Framework>();
  if (framework.SysGame) return;
  framework.SysGame = Node::Create("JQFramwork");
  framework.ObjectBase = framework.SysGame->Add<ObjectBase>();
}

ObjectBase& SysManager::GetObjectBase() { return *Single<Framework>().ObjectBase; }

void SysManager::Register(SysEnum key, std::unique_ptr<SysBase> system) {
  // When the key is taken, the new system is destroyed on return, although `Make` has already run
  // its `InitSys`.
  if (Find(key)) return Log::Info("已經加載{}系統", EnumName(key));
  Single<Framework>().Sys.emplace_back(key, std::move(system));
}

SysBase* SysManager::Find(SysEnum key) {
  for (const auto& [listed, system] : Single<Framework>().Sys) {
    if (listed == key) return system.get();
  }
  return nullptr;
}

void SysManager::WarnUnloaded(SysEnum key) {
  Log::Warning("No {} system is loaded; a spare one stands in, outside the frame loop", EnumName(key));
}

// The size is read again on each turn, so a system that a hook appends gets the same hook in this
// pass.
void SysManager::CallAll(void (ISys::*hook)()) {
  const auto* framework = FindSingle<Framework>();
  if (!framework) return;
  // By index, since a hook may load another system.
  for (std::size_t i = 0; i < framework->Sys.size(); ++i) (*framework->Sys[i].second.*hook)();
}

}  // namespace ZTBASE
