#pragma once

#include <concepts>
#include <memory>

#include "engine/Engine.h"

namespace ZTBASE {

/// What the frame loop asks of a system.
class ISys {
 public:
  virtual ~ISys() = default;
  virtual void OnStart() = 0;
  virtual void Update() = 0;
  virtual void FixedUpdate() = 0;
  virtual void LateUpdate() = 0;
  virtual void Destroy() = 0;
};

/// A system of the framework. It overrides the hooks that it needs.
class SysBase : public ISys {
 public:
  /// Makes a system and runs its `InitSys`, which a constructor could not reach.
  template <std::derived_from<SysBase> T>
  [[nodiscard]] static std::unique_ptr<T> Make() {
    auto system = std::make_unique<T>();
    static_cast<SysBase&>(*system).InitSys();
    return system;
  }

  virtual void InitSys() {}
  void OnStart() override {}
  void Destroy() override {}
  void FixedUpdate() override {}
  void LateUpdate() override {}
  void Update() override {}
};

/// Holds the framework's audio key; the game's sound goes through `GameSound`.
class AudioSys : public SysBase {};

}  // namespace ZTBASE
