#include "sdk/cashout/mdg/MDGTime.h"

#include <algorithm>

#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/framework/Framework.h"

namespace Quobin::SDK {

MDGTime& MDGTime::Inst() {
  Ref<MDGTime>& clock = Instance<MDGTime>();
  if (!clock) clock = Node::Create("MDGTime").Add<MDGTime>();
  return *clock;
}

void MDGTime::Init() { GameEventManager::AddEvent(eventType::ServerTime, WhileAlive(&MDGTime::ServerTimeCallback)); }

void MDGTime::ServerTimeCallback() {
  const auto now = DateTime::Parse(LoginUserInfo::loginDateTime());
  if (!now) return Log::Error("MDGTime: the server's time cannot be read: {}", LoginUserInfo::loginDateTime());
  CurTime = now;
  Close();
  // Started first, so that a listener can stop it.
  m_Interval = StartRoutine(Tick());
  m_TimeListener(*now);
}

Routine MDGTime::Tick() {
  while (true) {
    co_await Seconds(1);
    CurTime = CurTime->AddSeconds(1);
    m_TimeListener(*CurTime);
  }
}

std::string CountdownText(double seconds) {
  const auto left = static_cast<std::int64_t>(std::max(seconds, 0.));
  return fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace Quobin::SDK
