#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "puzzle/ztbase/SysManager.h"

namespace ZTBASE {

struct PoolConfig {
  static constexpr auto Block = "Block";
  static constexpr auto BlockBG = "BlockBG";
  static constexpr auto Effect = "Effect";
};

/// Inactive scene objects that wait to be used again.
class IPool {
 public:
  virtual ~IPool() = default;

  /// The object that has waited longest, or else a new one from the template "Prefabs/<name>". Throws without either.
  [[nodiscard]] engine::Node& GetObj(const std::string& name);
  void RecycleObj(engine::Node& obj);
  /// Makes `count` more from the template ahead of their use. They wait inactive at the top of the scene, and are
  /// created, as a new one would be, when `GetObj` hands them out.
  void Prefill(const std::string& name, int count);
  /// How many wait, of those not destroyed meanwhile.
  [[nodiscard]] int Waiting() const;

 private:
  std::deque<engine::Ref<engine::Node>> m_Pools;
};

/// Object pools by name.
class PoolSys : public SysBase {
 public:
  [[nodiscard]] static PoolSys& Ins() { return SysManager::GetSys<PoolSys>(SysEnum::PoolSys); }

  template <std::derived_from<IPool> T>
  void CreatPool(const std::string& name) {
    if (dicPool.try_emplace(name, std::make_shared<T>()).second) engine::Log::Info("创建池子成功,池子名称:  {}", name);
  }

  /// The pool of that name; without one, a fresh pool that only the caller holds.
  template <std::derived_from<IPool> T>
  [[nodiscard]] std::shared_ptr<T> GetPool(const std::string& name) const {
    const auto found = dicPool.find(name);
    if (found == dicPool.end()) return std::make_shared<T>();
    engine::Log::Info("成功获取池子: {}", name);
    return std::dynamic_pointer_cast<T>(found->second);
  }

 private:
  std::map<std::string, std::shared_ptr<IPool>> dicPool;
};

}  // namespace ZTBASE
