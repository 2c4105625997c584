#include "sdk/framework/util/WMDebug.h"

namespace Quobin {

using namespace engine;

namespace {

struct LogSwitch {
  bool on = true;
};

// Warnings and errors tell of something wrong, which a run without debug lines needs to show all the more.
void Write(LogType type, std::string_view message) {
  if (WMDebug::EnableLog() || type >= LogType::Warning) Log::Write(type, std::string(message));
}

}  // namespace

bool& WMDebug::EnableLog() { return Single<LogSwitch>().on; }

void WMDebug::Log(std::string_view message) { Write(LogType::Log, message); }
void WMDebug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void WMDebug::LogError(std::string_view message) { Write(LogType::Error, message); }

}  // namespace Quobin
