/*
 * Forwards the engine's start, update and destroy calls to the object's hook first, then to the
 * systems.
 */
#include "puzzle/ztbase/GameBase.h"

#include "puzzle/ztbase/SysManager.h"

namespace ZTBASE {

using namespace engine;

void GameBase::Bind(Fields& fields) { ENGINE_BIND(fields, IsPause); }

void GameBase::OnStart() {
  _OnStart();
  SysManager::OnStart();
}

void GameBase::FixedUpdate() {
  _FixedUpdate();
  SysManager::FixedUpdate();
}

void GameBase::Update() {
  // Holds back the systems' update as well as the object's own.
  if (IsPause) return;
  _Update();
  SysManager::Update();
}

void GameBase::LateUpdate() {
  _LateUpdate();
  SysManager::LateUpdate();
}

void GameBase::OnDestroy() {
  _Destroy();
  SysManager::Destroy();
}

}  // namespace ZTBASE
