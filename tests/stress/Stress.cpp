/*
 * Gives the stress tests random tapping, a sudden process kill and a check for a stuck game.
 * FindTheWayOut repeats one round: wait until something covers the board or level time runs,
 * finish if nothing covers it, else tap a node, preferring exits. What it judges by is read anew
 * from the running game each round, so a tap's effect shows in the next.
 */
#include "tests/stress/Stress.h"

#include <fmt/ranges.h>
#include <re2/re2.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

#include "engine/net/Http.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Preferences.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "tests/support/Phone.h"
#include "tools/tour/Play.h"

namespace test {
namespace {

using namespace engine;

constexpr int kMostTaps = 150;
/// Longer than any request's timeout or any animation.
constexpr double kPatienceSeconds = 15;

bool IsCovered() {
  const Driver driver;
  const auto covers = [](const std::string& view) {
    // This view counts as a cover only while the preference is still 0.
    if (view == "BubbleGameView") return Preferences::Inst().GetInt("GameBubblePlayFirst") == 0;
    return view != "MainView" && view != "SDKView" && view != "QBRecruitView" &&
           !HXGame::SDKMgr::IsHarmlessSDKView(view);
  };
  return std::ranges::any_of(app::ActiveViews(), covers) ||
         std::ranges::any_of(std::array{"TestAd", "ShareSheet", "m_NewFunctionView", "CommentView", "m_GetBtn"},
                             [&](const char* name) { return driver.Sees(name); });
}

bool IsTimeRunning() {
  // With no GameMgr there is no board to read, so the demo panel stands for running time.
  return !ZTBASE::GameSys::Ins().GetGame<HXGame::GameMgr>() ? Driver().Sees("DemoPanel") : !app::ReadBoard().paused;
}

}  // namespace

void KillAfter(long microseconds) {
  sigevent kill{};
  kill.sigev_notify = SIGEV_SIGNAL;
  kill.sigev_signo = SIGKILL;
  timer_t timer{};
  // 1,500,000 becomes 1 s and 500,000,000 ns, as tv_nsec must stay below a billion; 0 would disarm
  // the timer instead of firing at once.
  const itimerspec fuse{.it_interval = {}, .it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000}};
  if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0) _exit(1);
}

int Knob(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

std::vector<Driver::NodeInfo> Tappables() {
  auto nodes = Driver().Tree();
  std::erase_if(nodes, [](const Driver::NodeInfo& node) { return !node.tappable; });
  return nodes;
}

void TapOn(const Driver::NodeInfo& node) {
  Driver().Touch({node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2});
}

bool TimeStandsStill() {
  return !Driver().WaitUntil([] { return IsCovered() || IsTimeRunning(); }, kPatienceSeconds);
}

std::string FindTheWayOut(Random& random) {
  Driver driver;
  Http::Inst().SetMode(NetMode::On);
  SetAds(AdEnding::reward);
  // Only the last path segment counts: a/m_CloseBtn matches, m_CloseView/m_Buy does not. The inner
  // $ lets m_Go match but not m_Gold.
  const RE2 leaves("(?i)(close|back|leave|later|thanks|cancel|abandon|confirm$|mask|m_Go$)[^/]*$");

  std::vector<std::string> tapped;
  for (int taps = 0; taps < kMostTaps; ++taps) {
    if (TimeStandsStill()) {
      return fmt::format("level time stands still under {}", app::ActiveViews());
    }
    if (!IsCovered()) return {};

    auto nodes = Tappables();
    auto exits = nodes;
    std::erase_if(exits, [&](const Driver::NodeInfo& node) { return !RE2::PartialMatch(node.path, leaves); });
    // The bomb guide leaves the HUD open to taps, and is closed by a touch beside it.
    if (exits.empty() && driver.Sees("BoomGuide") && random.Value() < .5f) {
      driver.Touch(Screen::Size() / 2.f);
      continue;
    }
    // The other picks draw from all tappable nodes, so an exit that leads nowhere cannot hold the
    // loop for good.
    if (!exits.empty() && random.Value() < .9f) nodes = exits;
    if (nodes.empty()) {
      driver.Touch({20, 400});
    } else {
      const Driver::NodeInfo& node = OneOf(nodes, random);
      tapped.push_back(node.path);
      TapOn(node);
    }
    driver.Wait(1.1);
  }
  return fmt::format("there is no way out of {}; tapped:\n{}", app::ActiveViews(), fmt::join(tapped, "\n"));
}

}  // namespace test
