#include "sdk/framework/events/SDKBus.h"

#include <optional>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/RawWire.h"

namespace test {
namespace {

using namespace SDKBus;
using testing::ElementsAre;

// A listener takes its event, or nothing: never the values loose, another event or the untyped arguments.
static_assert(Hears<AccountChange, void (*)(const AccountChange&)> && Hears<AccountChange, void (*)()>);
static_assert(!Hears<AccountChange, void (*)(double, double, double)>);
static_assert(!Hears<AccountChange, void (*)(const ShowLoading&)>);
static_assert(!Hears<AccountChange, void (*)(const EventArgs&)>);
static_assert(!Hears<LoginABServer, void (*)(int)>);
// Nothing outside the bus reaches the untyped calls, but the tests' own key to them.
template <class Bus>
concept Untyped = requires(EventArgs args) {
  Bus::Dispatch(eventType::LoginABServer, args);
  Bus::AddEvent(eventType::LoginABServer, GameEventHandler());
};
static_assert(!Untyped<GameEventManager> && Untyped<RawWire>);

struct Ear : engine::Object {
  explicit Ear(std::vector<std::string>& into) : heard(into) {}
  void Balances(const AccountChange& balances) {
    heard.push_back(fmt::format("{} {} {}", balances.coins.Text(), balances.cash.Text(), balances.coinsInCash.Text()));
  }
  void Loading(const ShowLoading& loading) {
    heard.push_back(fmt::format("{} {}", loading.show, loading.seconds.value_or(-1)));
  }
  void Prop(const LUCKY_SLOT& prop) { heard.push_back(fmt::format("prop {} x{}", prop.id.value, prop.amount.value)); }
  void Tracked(const EventTracker& event) {
    heard.push_back(fmt::format("{} #{} {}", event.name, event.id, event.info));
  }

  std::vector<std::string>& heard;
};

class SDKBusTest : public EngineTest {
 protected:
  /// What an untyped listener of `type` sees: each argument's text.
  void Overhear(eventType type) {
    RawWire::AddEvent(type, [this](const EventArgs& args) {
      std::string texts = "raw";
      for (std::size_t i = 0; i < args.size(); ++i) texts += " " + args[i].Text();
      heard.push_back(texts);
    });
  }

  std::vector<std::string> heard;
  Ear ear{heard};
};

TEST_F(SDKBusTest, EventsArePackedIntoTheUntypedArgumentsAndBack) {
  Listen<AccountChange>(ear.WhileAlive(&Ear::Balances));
  Overhear(eventType::AccountChange);
  Listen<ShowLoading>(ear.WhileAlive(&Ear::Loading));
  Overhear(eventType::ShowLoading);
  Listen<LUCKY_SLOT>(ear.WhileAlive(&Ear::Prop));
  Listen<EventTracker>(ear.WhileAlive(&Ear::Tracked));
  Overhear(eventType::EventTracker);

  Send(AccountChange{.coins = Quobin::SDK::Money::FromCents(125000), .cash = Quobin::SDK::Money::FromCents(10)});
  Send(ShowLoading{.show = true, .seconds = 9});
  Send(ShowLoading{.show = false});
  RawWire::Dispatch(eventType::ShowLoading, {true});
  // Senders hold prop values as numbers or texts; both are read as the host has always read them.
  Send(LUCKY_SLOT{.id = PropId("3"), .amount = PropAmount(2.75)});
  RawWire::Dispatch(eventType::LUCKY_SLOT, {"4", "many"});
  // The keys travel between the values, where a sender cannot put them.
  Send(EventTracker{.name = "network_time_qelm", .id = 404, .info = "{}"});
  EXPECT_THAT(heard, ElementsAre("1250 0.1 0", "raw 1250 0.1 0", "true 9", "raw true 9", "false -1", "raw false",
                                 "true -1", "raw true", "prop 3 x2", "prop 4 x0", "network_time_qelm #404 {}",
                                 "raw network_time_qelm event_id 404 event_info {}"));

  const Quobin::SDK::View::ViewRegistry views;
  const engine::StringMap parameters{{"level", "7"}};
  std::vector<const void*> carried;
  Listen<ViewUpdate>([&](const ViewUpdate& update) { carried.push_back(update.views); });
  Listen<AppsFlyerEvent>([&](const AppsFlyerEvent& event) { carried.push_back(event.parameters); });
  Send(ViewUpdate{.views = &views});
  Send(AppsFlyerEvent{.name = "level_up", .parameters = &parameters});
  Send(AppsFlyerEvent{.name = "app_open"});
  EXPECT_THAT(carried, ElementsAre(&views, &parameters, nullptr));
}

TEST_F(SDKBusTest, TypedListenersKeepTheRulesOfTheBus) {
  Overhear(eventType::ShowLoading);
  Listen<ShowLoading>(ear.WhileAlive(&Ear::Loading));
  Listen<ShowLoading>(ear.WhileAlive(&Ear::Loading));
  {
    Ear gone(heard);
    Listen<ShowLoading>(gone.WhileAlive(&Ear::Loading));
  }
  Listen<ShowLoading>([this] { heard.push_back("last"); });
  Send(ShowLoading{.show = true, .seconds = 3});
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("raw true 3", "true 3", "last"));

  // Values that do not read as declared fail the dispatch where they are read, as the overlay's own check did.
  EXPECT_THAT(
      [] {
        RawWire::Dispatch(eventType::ShowLoading, {true, "long"});
      },
      testing::ThrowsMessage<std::runtime_error>(R"(Dispatch Event is error:"long" is no whole number)"));
  EXPECT_THAT(heard, ElementsAre("raw true long"));
}

}  // namespace
}  // namespace test
