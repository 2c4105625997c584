/*
 * Puts the tag before a message and wraps both in a colour tag when one is given; a colour type is
 * looked up in the configuration only while logging is on.
 */
#include "sdk/framework/util/QBDebug.h"

#include "sdk/framework/config/QBDebugColorConfig.h"

namespace Quobin::SDK {

void QBDebug::Log(std::string_view message, ColorType color) {
  if (EnableLog()) Log(message, QBDebugColorConfig::Instance().GetColor(color));
}

void QBDebug::Log(std::string_view message, std::string_view color) {
  if (color.empty()) {
    WMDebug::LogFormat("QBSDK->{}", message);
  } else {
    WMDebug::LogFormat("<color=#{0}>QBSDK->{1}</color>", color, message);
  }
}

}  // namespace Quobin::SDK
