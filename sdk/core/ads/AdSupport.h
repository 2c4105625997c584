#pragma once

#include <string_view>

#include "engine/core/Application.h"
#include "platform/AdMediation.h"
#include "sdk/framework/util/QBDebug.h"

// What the ad adapters have in common.
namespace Quobin::SDK::AdSupport {

/// The tracked reason for an ad that is missing while offline.
inline constexpr const char* kNoNetwork = "没有可用网络";

/// The editor has no mediation service: there every ad is over at once.
[[nodiscard]] inline bool InEditor() { return engine::Application::Inst().platform == engine::Platform::Editor; }
[[nodiscard]] inline bool OnAndroid() { return engine::Application::Inst().platform == engine::Platform::Android; }
[[nodiscard]] inline platform::AdMediation& Mediation() { return platform::AdMediation::Inst(); }
inline void LogAd(std::string_view message) { QBDebug::Log(message, ColorType::Ad); }

}  // namespace Quobin::SDK::AdSupport
