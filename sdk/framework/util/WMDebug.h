#pragma once

#include <string>
#include <string_view>

#include "sdk/framework/Quobin.h"

namespace Quobin {

/// The engine's log; its debug lines are behind the SDK's switch, its warnings and errors are always written.
class WMDebug {
 public:
  /// On until the SDK's start sets it.
  [[nodiscard]] static bool& EnableLog();

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (EnableLog()) Log(fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace Quobin
