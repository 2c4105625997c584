#include "sdk/framework/config/QBDebugColorConfig.h"

#include <algorithm>
#include <cmath>

#include "sdk/framework/config/AssetUtils.h"

QBDebugColorConfig& QBDebugColorConfig::Instance() {
  return Quobin::Engine::Utils::AssetUtils::KeptOrEmpty<QBDebugColorConfig>();
}

std::string QBDebugColorConfig::GetColor(ColorType type) const {
  constexpr Rgba kGrey{{.5f, .5f, .5f}};
  const auto info = std::ranges::find(infoList, static_cast<int>(type), &ColorInfo::index);
  const Rgba& color = info == infoList.end() ? kGrey : info->color;
  const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}
