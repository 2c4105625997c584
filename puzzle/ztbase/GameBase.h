#pragma once

#include "puzzle/ztbase/SysBase.h"

namespace ZTBASE {

/// The base of the game's scene objects: each call of the engine goes to the object's own hook, then to every system.
class GameBase : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void OnCreate() final { _Init(); }
  void OnStart() final;
  void FixedUpdate() final;
  void Update() final;
  void LateUpdate() final;
  void OnDestroy() final;
  void OnApplicationPause(bool paused) final { _OnApplicationPause(paused); }

  /// Skips the per-frame update, but not the fixed or the late one.
  bool IsPause = false;

 protected:
  virtual void _Init() {}
  virtual void _OnStart() {}
  virtual void _FixedUpdate() {}
  virtual void _Update() {}
  virtual void _LateUpdate() {}
  virtual void _Destroy() {}
  virtual void _OnApplicationPause(bool /*pause*/) {}
};

}  // namespace ZTBASE
