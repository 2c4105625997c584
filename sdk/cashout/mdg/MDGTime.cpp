#include "sdk/cashout/mdg/MDGTime.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/framework/Framework.h"
#include "sdk/framework/util/ServerClock.h"

namespace Quobin::SDK {

using namespace engine;

MDGTime& MDGTime::Inst() {
  Ref<MDGTime>& clock = Instance<MDGTime>();
  if (!clock) clock = Node::Create("MDGTime").Add<MDGTime>();
  return *clock;
}

void MDGTime::Init() {
  SDKBus::Listen<SDKBus::ServerTime>(WhileAlive(&MDGTime::ServerTimeCallback));
  SDKBus::Listen<SDKBus::ApplicationFront>(WhileAlive(&MDGTime::CatchUp));
}

void MDGTime::ServerTimeCallback() {
  const auto now = ServerClock::Inst().WholeSeconds();
  if (!now) return Log::Error("MDGTime: the server's time cannot be read: {}", LoginUserInfo::loginDateTime());
  CurTime = now;
  Close();
  // Started first, so that a listener can stop it.
  m_Interval = StartRoutine(Tick());
  m_TimeListener(*now);
}

void MDGTime::CatchUp() {
  if (!CurTime || !m_Interval.IsRunning()) return;
  const auto now = ServerClock::Inst().WholeSeconds();
  if (!now || *now <= *CurTime) return;
  // Steps again a whole second after this one, as at the start.
  Close();
  m_Interval = StartRoutine(Tick());
  Step();
}

void MDGTime::Step() {
  // The boot clock never goes back, but a step may come a hair before its second has passed on it.
  CurTime = std::max(*CurTime, ServerClock::Inst().WholeSeconds().value_or(*CurTime));
  m_TimeListener(*CurTime);
}

Routine MDGTime::Tick() {
  while (true) {
    co_await Seconds(1);
    Step();
  }
}

std::string CountdownText(double seconds) {
  const auto left = static_cast<std::int64_t>(std::max(seconds, 0.));
  return fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace Quobin::SDK
