#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "puzzle/ztbase/SysBase.h"

namespace ZTBASE {

class ObjectBase;

ENGINE_ENUM(SysEnum, AudioSys, EventSys, UISys, GameDataSys, GameSys, PoolSys, ExcelSys)

/// The registry of the framework's systems, and the owner of its root object.
class SysManager {
 public:
  /// Makes the root object, unless it is there.
  static void InitSys();
  /// The host of the timed routines of plain objects; throws before `InitSys`.
  [[nodiscard]] static ObjectBase& GetObjectBase();

  /// Registers a new `T`. A key that is taken keeps its system.
  template <class T>
  static void LoadSys(SysEnum key) {
    Register(key, SysBase::Make<T>());
  }

  /// The system under `key`; without one, a `T` that takes no part in the frame loop, made with a warning, since
  /// every system is loaded at start and one that is missing is a fault.
  template <class T>
  [[nodiscard]] static T& GetSys(SysEnum key) {
    if (auto* system = dynamic_cast<T*>(Find(key))) return *system;
    if (auto* spare = engine::FindSingle<T>()) return *spare;
    WarnUnloaded(key);
    return engine::SetSingle<T>(SysBase::Make<T>());
  }

  // Each calls every system, in the order of registration.
  static void OnStart() { CallAll(&ISys::OnStart); }
  static void Update() { CallAll(&ISys::Update); }
  static void FixedUpdate() { CallAll(&ISys::FixedUpdate); }
  static void LateUpdate() { CallAll(&ISys::LateUpdate); }
  static void Destroy() { CallAll(&ISys::Destroy); }

 private:
  static void Register(SysEnum key, std::unique_ptr<SysBase> system);
  [[nodiscard]] static SysBase* Find(SysEnum key);
  static void WarnUnloaded(SysEnum key);
  static void CallAll(void (ISys::*hook)());
};

}  // namespace ZTBASE
