#include "sdk/framework/events/SDKBus.h"

#include <optional>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace SDKBus;
using testing::ElementsAre;

// What the compiler refuses: a send or a listener out of number, kind or order.
static_assert(Sends<eventType::AccountChange, CoinBalance, CashBalance, CoinsInCash>);
static_assert(!Sends<eventType::AccountChange, CashBalance, CoinBalance, CoinsInCash>);
static_assert(!Sends<eventType::AccountChange, CoinBalance, CashBalance>);
static_assert(!Sends<eventType::AccountChange, double, double, double>);
static_assert(Sends<eventType::ShowLoading, bool, int> && Sends<eventType::ShowLoading, bool, std::nullopt_t>);
static_assert(!Sends<eventType::ShowLoading, int, bool> && !Sends<eventType::ShowLoading, bool>);
static_assert(!Sends<eventType::ShowLoading, bool, double>);
static_assert(Sends<eventType::LUCKY_SLOT, PropId, PropAmount>);
static_assert(!Sends<eventType::LUCKY_SLOT, PropAmount, PropId> && !Sends<eventType::LUCKY_SLOT, int, int>);
static_assert(Sends<eventType::ServerTime, const char*> && !Sends<eventType::ServerTime>);
static_assert(Sends<eventType::LoginABServer> && !Sends<eventType::LoginABServer, int>);

static_assert(Hears<eventType::AccountChange, void (*)(CoinBalance, CashBalance, CoinsInCash)>);
static_assert(Hears<eventType::AccountChange, void (*)()>);
static_assert(!Hears<eventType::AccountChange, void (*)(CashBalance, CoinBalance, CoinsInCash)>);
static_assert(!Hears<eventType::AccountChange, void (*)(CoinBalance)>);
static_assert(!Hears<eventType::AccountChange, void (*)(double, double, double)>);
static_assert(!Hears<eventType::AccountChange, void (*)(const EventArgs&)>);
static_assert(Hears<eventType::ShowLoading, void (*)(bool, const std::optional<int>&)>);
static_assert(!Hears<eventType::ShowLoading, void (*)(int, std::optional<int>)>);
static_assert(!Hears<eventType::LoginABServer, void (*)(int)>);

struct Ear : engine::Object {
  explicit Ear(std::vector<std::string>& into) : heard(into) {}
  void Balances(CoinBalance coins, CashBalance cash, CoinsInCash worth) {
    heard.push_back(fmt::format("{} {} {}", coins.value, cash.value, worth.value));
  }
  void Loading(bool show, std::optional<int> seconds) {
    heard.push_back(fmt::format("{} {}", show, seconds.value_or(-1)));
  }
  void Prop(PropId id, PropAmount amount) { heard.push_back(fmt::format("prop {} x{}", id.value, amount.value)); }

  std::vector<std::string>& heard;
};

class SDKBusTest : public EngineTest {
 protected:
  /// What an untyped listener of `type` sees: each argument's text.
  void Overhear(eventType type) {
    GameEventManager::AddEvent(type, [this](const EventArgs& args) {
      std::string texts = "raw";
      for (std::size_t i = 0; i < args.size(); ++i) texts += " " + args[i].Text();
      heard.push_back(texts);
    });
  }

  std::vector<std::string> heard;
  Ear ear{heard};
};

TEST_F(SDKBusTest, ValuesCrossTheUntypedBusBothWays) {
  Listen<eventType::AccountChange>(ear.WhileAlive(&Ear::Balances));
  Overhear(eventType::AccountChange);
  Listen<eventType::ShowLoading>(ear.WhileAlive(&Ear::Loading));
  Overhear(eventType::ShowLoading);
  Listen<eventType::LUCKY_SLOT>(ear.WhileAlive(&Ear::Prop));

  Send<eventType::AccountChange>(CoinBalance{1250}, CashBalance{0.1}, CoinsInCash{0});
  Send<eventType::ShowLoading>(true, 9);
  Send<eventType::ShowLoading>(false, std::nullopt);
  GameEventManager::Dispatch(eventType::ShowLoading, {true});
  // Senders hold prop values as numbers or texts; both are read as the host has always read them.
  Send<eventType::LUCKY_SLOT>(PropId("3"), PropAmount(2.75));
  GameEventManager::Dispatch(eventType::LUCKY_SLOT, {"4", "many"});
  EXPECT_THAT(heard, ElementsAre("1250 0.1 0", "raw 1250 0.1 0", "true 9", "raw true 9", "false -1", "raw false",
                                 "true -1", "raw true", "prop 3 x2", "prop 4 x0"));

  const Quobin::SDK::View::ViewRegistry views;
  const engine::StringMap parameters{{"level", "7"}};
  std::vector<const void*> carried;
  Listen<eventType::ViewUpdate>([&](const Quobin::SDK::View::ViewRegistry* live) { carried.push_back(live); });
  Listen<eventType::AppsFlyerEvent>([&](const std::string&, const engine::StringMap* map) { carried.push_back(map); });
  Send<eventType::ViewUpdate>(&views);
  Send<eventType::AppsFlyerEvent>("level_up", &parameters);
  Send<eventType::AppsFlyerEvent>("app_open", nullptr);
  EXPECT_THAT(carried, ElementsAre(&views, &parameters, nullptr));
}

TEST_F(SDKBusTest, TypedListenersKeepTheRulesOfTheBus) {
  Overhear(eventType::ShowLoading);
  Listen<eventType::ShowLoading>(ear.WhileAlive(&Ear::Loading));
  Listen<eventType::ShowLoading>(ear.WhileAlive(&Ear::Loading));
  {
    Ear gone(heard);
    Listen<eventType::ShowLoading>(gone.WhileAlive(&Ear::Loading));
  }
  Listen<eventType::ShowLoading>([this] { heard.push_back("last"); });
  Send<eventType::ShowLoading>(true, 3);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("raw true 3", "true 3", "last"));

  // Values that do not read as declared fail the dispatch where they are read, as the overlay's own check did.
  EXPECT_THAT(
      [] {
        GameEventManager::Dispatch(eventType::ShowLoading, {true, "long"});
      },
      testing::ThrowsMessage<std::runtime_error>(R"(Dispatch Event is error:"long" is no whole number)"));
  EXPECT_THAT(heard, ElementsAre("raw true long"));
}

}  // namespace
}  // namespace test
