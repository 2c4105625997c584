#pragma once

#include <memory>

#include "puzzle/ztbase/SysManager.h"

namespace ZTBASE {

/// Holds the one running game manager, and is the base of it.
class GameSys : public SysBase {
 public:
  [[nodiscard]] static GameSys& Ins() { return SysManager::GetSys<GameSys>(SysEnum::GameSys); }

  /// The game manager, made on the first call.
  template <std::derived_from<GameSys> T>
  T& CreatGame() {
    if (!m_SysBase) m_SysBase = Make<T>();
    return dynamic_cast<T&>(*m_SysBase);
  }

  /// Null before the first `CreatGame`.
  template <std::derived_from<GameSys> T>
  [[nodiscard]] T* GetGame() const {
    return dynamic_cast<T*>(m_SysBase.get());
  }

 private:
  std::unique_ptr<GameSys> m_SysBase;
};

}  // namespace ZTBASE
