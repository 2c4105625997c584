/*
 * Runs the SDK against a loopback server, and reads back the posts it sends there in deciphered
 * form. Start can be called again to act as a later launch on the same data.
 */
#include "tests/support/PhoneTest.h"

#include "engine/time/Clock.h"
#include "platform/standin/StandIns.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/net/EncryUtil.h"
#include "sdk/wiring/QuobinSDK.h"

namespace test {

using namespace Quobin::SDK;

void PhoneTest::Start(Platform device, double secondsLater) {
  // Both clocks are read while the old runtime still exists, and move on together: 2.5 seconds add
  // 2500 ms to one and 2.5 to the other.
  if (runtime) {
    application.wallClockMs = Clock::Inst().UtcNowMs() + static_cast<std::int64_t>(secondsLater * 1000);
    application.bootSeconds = Clock::Inst().SinceBoot() + secondsLater;
  }
  runtime.reset();
  application.platform = device;
  runtime = std::make_unique<Runtime>(application);
  WatchLog();
  platform::InstallStandIns();
  SDKConfigSetting::Instance().serverUrl = server.Url();
  AnswerWith("/stat", 0);
  AnswerWith("/game/statistics", 0);
  QuobinSDK::Load();
}

void PhoneTest::AnswerWith(const std::string& path, int code) {
  server.Serve(path, EncryUtil::EntryData(fmt::format(R"({{"code":{},"msg":""}})", code)));
}

std::vector<JsonValue> PhoneTest::TakePosts(const std::string& path) {
  const auto requests = server.Requests();
  std::vector<JsonValue> bodies;
  // Each path keeps its own place in the list of all requests. If /stat, /x and /stat have come,
  // asking for /stat gives two bodies and leaves its place at 3.
  for (std::size_t& next = m_seen[path]; next < requests.size(); ++next) {
    if (requests[next].target != path) continue;
    bodies.push_back(JsonValue::Parse(EncryUtil::DecrypData(requests[next].body)).value());
  }
  return bodies;
}

}  // namespace test
