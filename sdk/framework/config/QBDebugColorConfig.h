#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/Record.h"
#include "sdk/framework/config/ColorType.h"

/// The log's switch and colours.
struct QBDebugColorConfig {
  using ColorType = Quobin::SDK::ColorType;

  struct Rgba : engine::Color {
    ENGINE_RECORD(r, g, b, a)
  };
  struct ColorInfo {
    int index = 0;
    std::string sceneName;
    Rgba color;
    ENGINE_RECORD(index, sceneName, color)
  };

  /// An empty one when the asset is missing.
  static QBDebugColorConfig& Instance();
  /// Six lower-case hexadecimal digits; grey for a channel without an entry.
  [[nodiscard]] std::string GetColor(ColorType type) const;

  bool isDebug = false;
  std::vector<ColorInfo> infoList;
  ENGINE_RECORD(isDebug, infoList)
};
