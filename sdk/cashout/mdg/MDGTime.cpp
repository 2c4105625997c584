#include "sdk/cashout/mdg/MDGTime.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/framework/Framework.h"

namespace Quobin::SDK {

using namespace engine;

MDGTime& MDGTime::Inst() {
  Ref<MDGTime>& clock = Instance<MDGTime>();
  if (!clock) clock = Node::Create("MDGTime").Add<MDGTime>();
  return *clock;
}

void MDGTime::Init() {
  SDKBus::Listen<eventType::ServerTime>(WhileAlive(&MDGTime::ServerTimeCallback));
  SDKBus::Listen<eventType::ApplicationFront>(WhileAlive(&MDGTime::CatchUp));
}

void MDGTime::ServerTimeCallback() {
  const auto now = DateTime::Parse(LoginUserInfo::loginDateTime());
  if (!now) return Log::Error("MDGTime: the server's time cannot be read: {}", LoginUserInfo::loginDateTime());
  CurTime = now;
  m_sinceStep.Start();
  Close();
  // Started first, so that a listener can stop it.
  m_Interval = StartRoutine(Tick());
  m_TimeListener(*now);
}

void MDGTime::CatchUp() {
  if (!CurTime || !m_Interval.IsRunning()) return;
  const double away = std::floor(m_sinceStep.Seconds());
  if (away < 1) return;
  // Steps again a whole second after this one, as at the start.
  Close();
  m_Interval = StartRoutine(Tick());
  Step(away);
}

void MDGTime::Step(double seconds) {
  CurTime = CurTime->AddSeconds(seconds);
  m_sinceStep.Start();
  m_TimeListener(*CurTime);
}

Routine MDGTime::Tick() {
  while (true) {
    co_await Seconds(1);
    Step(1);
  }
}

std::string CountdownText(double seconds) {
  const auto left = static_cast<std::int64_t>(std::max(seconds, 0.));
  return fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace Quobin::SDK
