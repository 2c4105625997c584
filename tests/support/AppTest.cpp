#include "tests/support/AppTest.h"

#include "engine/time/Clock.h"

namespace test {

void AppTest::Launch(double secondsLater) {
  Quit();
  *application.wallClockMs += static_cast<std::int64_t>(secondsLater * 1000);
  options.application = application;
  app = std::make_unique<app::App>(options, [this](app::App& starting) {
    WatchLog();
    BeforeStart(starting);
  });
}

void AppTest::Quit() {
  if (!app) return;
  application.wallClockMs = Clock::Inst().UtcNowMs();
  // A new run does not repeat the luck, or the identifiers, of the last.
  ++*application.seed;
  app.reset();
}

}  // namespace test
