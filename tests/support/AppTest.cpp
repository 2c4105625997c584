#include "tests/support/AppTest.h"

#include "engine/storage/JsonValue.h"
#include "engine/time/Clock.h"

namespace test {
namespace {

/// The two task activities open over the board by themselves, so they are hidden unless the scenario names them.
std::string WithoutTaskActivities(const std::string& scenario) {
  auto patch = JsonValue::Parse(scenario.empty() ? "{}" : scenario);
  if (!patch || !patch->IsObject()) return scenario;
  JsonValue entrances = (*patch)["entrances"];
  for (const char* name : {"NoviceWithdraw", "ThreeDayGift"}) {
    if (!entrances.Find(name)) entrances.Set(name, JsonValue(JsonValue::Kind::Bool, "false"));
  }
  patch->Set("entrances", entrances);
  return patch->Dump();
}

}  // namespace

void AppTest::Launch(double secondsLater) {
  Quit();
  *application.wallClockMs += static_cast<std::int64_t>(secondsLater * 1000);
  *application.bootSeconds += secondsLater;
  options.application = application;
  app::Options run = options;
  if (!run.demo) run.scenario = WithoutTaskActivities(run.scenario);
  app = std::make_unique<app::App>(run, [this](app::App& starting) {
    WatchLog();
    BeforeStart(starting);
  });
}

void AppTest::Quit() {
  if (!app) return;
  // A restart puts the device's clock right again.
  application.wallClockMs = Clock::Inst().WorldUtcNowMs();
  application.bootSeconds = Clock::Inst().SinceBoot();
  // A new run does not repeat the luck, or the identifiers, of the last.
  ++*application.seed;
  app.reset();
}

}  // namespace test
