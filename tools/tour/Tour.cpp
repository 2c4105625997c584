/*
 * Runs the app for one trip at a time. Take gives the trip an empty data folder and hands it this
 * object; the trip then calls Start or Play, and after that Press and Stop. Return relaunches with
 * the options that Start stored, so it needs one of those two before it.
 */
#include "tools/tour/Tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/time/Clock.h"

namespace tour {

using namespace engine;

Tour::Tour(Application first, Visitor visitor) : m_first(std::move(first)), m_visitor(std::move(visitor)) {}

void Tour::Take(const Trip& trip) {
  m_app.reset();
  // A trip may have changed `application`, as Return does with its clock, so each begins again
  // from the first one.
  application = m_first;
  application.dataFolder += fmt::format("/{}", trip.name);
  std::filesystem::remove_all(application.dataFolder);
  std::filesystem::create_directories(application.dataFolder);
  trip.take(*this);
}

void Tour::Start(std::initializer_list<std::string_view> entrances, std::string_view scenario, bool demo) {
  auto patch = nlohmann::ordered_json::parse(scenario);
  for (const char* uninvited :
       {"Bubble", "Float", "Multiple", "Offline", "Fragment", "NoviceWithdraw", "ThreeDayGift"}) {
    // All seven are set outright, over whatever the scenario says: with only "Bubble" invited, the
    // other six become false.
    patch["entrances"][uninvited] = std::ranges::count(entrances, uninvited) > 0;
  }
  m_options = {.scenario = patch.dump(), .demo = demo};
  Launch();
}

void Tour::Play(int level, std::initializer_list<std::string_view> entrances, std::string_view scenario) {
  HXGame::GameJsonData save = SaveAtLevel(level);
  save.slots = save.cards = save.wheel = 1;
  WriteSave(application, save);
  Start(entrances, scenario);
  AwaitBoard();
  Wait(.5);
}

void Tour::Return(double secondsLater) {
  // The data folder stays, and with it the save; 60 seconds move the clock on by 60000 ms.
  application.wallClockMs = Clock::Inst().UtcNowMs() + static_cast<std::int64_t>(secondsLater * 1000);
  Launch();
  AwaitBoard();
}

void Tour::Launch() {
  // Without this the assignment below would build the new app while the old one still lived.
  m_app.reset();
  m_options.application = application;
  m_app = std::make_unique<app::App>(m_options, m_visitor.beforeStart);
}

void Tour::Press(std::string_view target) {
  // When the wait is in vain, the tap says what is in the way.
  std::ignore = WaitUntil([&] { return CanTap(target); });
  Tap(target);
  Wait(.6);
}

void Tour::Stop(const std::string& name, std::string_view target, double seconds) {
  if (!WaitUntil([&] { return Sees(target); })) throw DriveError(fmt::format("{} never came up", target));
  Wait(seconds);
  if (m_visitor.atStop) m_visitor.atStop(name);
}

}  // namespace tour
