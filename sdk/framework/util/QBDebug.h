#pragma once

#include "sdk/framework/config/ColorType.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK {

/// Log lines with the SDK's tag, in the colour of a feature's channel.
class QBDebug : public WMDebug {
 public:
  using WMDebug::Log;
  static void Log(std::string_view message, ColorType color);
  /// `color` is hexadecimal, without "#"; empty for none.
  static void Log(std::string_view message, std::string_view color);
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, ColorType color, Args&&... args) {
    if (EnableLog()) Log(fmt::format(format, std::forward<Args>(args)...), color);
  }
};

}  // namespace Quobin::SDK
