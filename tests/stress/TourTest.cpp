#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/scene/Canvas.h"
#include "sandbox/Sandbox.h"
#include "tests/stress/Stress.h"
#include "tests/support/EngineTest.h"
#include "tools/tour/Tour.h"

namespace test {
namespace {

using Json = nlohmann::ordered_json;

/// Something else in place of `value`: null, another type, an empty one, or a huge one.
Json Wrong(const Json& value, Random& random) {
  constexpr int kManyItems = 300;
  switch (random.Range(0, 4)) {
    case 0: return nullptr;
    case 1:
      return OneOf(Json::parse(R"([true, -1, 0.5, "x", "NaN", "-5", [], [null], [[]], {}, {"a": null}])"), random);
    case 2: return Json(value.type());
    default: break;
  }
  if (value.is_array() && !value.empty()) return Json(kManyItems, value.front());
  if (value.is_number()) return OneOf(Json::parse("[2147483647, -2147483648, 9007199254740993, 3e38, 1e308]"), random);
  return OneOf(std::array{Json(std::string(200'000, 'W')), Json("1e39"), Json("2147483647"), Json("-1e308")}, random);
}

/// Spoils one in `odds` of the members, also within the JSON texts that replies carry.
void Spoil(Json& value, Random& random, int odds) {
  if (value.is_string()) {
    Json inner = Json::parse(value.get<std::string>(), nullptr, false);
    if (!inner.is_structured()) return;
    Spoil(inner, random, odds);
    value = inner.dump();
  }
  if (!value.is_structured()) return;
  for (auto member = value.begin(); member != value.end();) {
    if (random.Range(0, odds) != 0) {
      Spoil(*member++, random, odds);
    } else if (random.Range(0, 5) == 0) {
      member = value.erase(member);
    } else {
      *member = Wrong(*member, random);
      ++member;
    }
  }
}

std::string Spoilt(const std::string& reply, Random& random) {
  if (random.Range(0, 12) == 0) return reply.substr(0, random.Next() % reply.size());
  Json json = Json::parse(reply);
  Spoil(json, random, OneOf(std::array{6, 15, 40}, random));
  return json.dump();
}

class TourTest : public RuntimeTest, public testing::WithParamInterface<tour::Trip> {};

TEST_P(TourTest, ReachesEachScreenAndEveryButtonFitsAFinger) {
  static constexpr float kSmallest = 71.5;
  const auto inspect = [this](const std::string& stop) {
    Capture();
    for (const NodeInfo& info : Tappables()) {
      const Node& node = Get(info.path);
      const Vec2 size = node.Size() * node.WorldScale() / node.GetInParent<Canvas>()->GetNode().WorldScale();
      EXPECT_GE(std::min(size.x, size.y) + 2 * node.hitPadding, kSmallest) << stop << ": " << info.path;
    }
  };
  tour::Tour(application, {[this](app::App&) { WatchLog(); }, inspect}).Take(GetParam());
}

TEST_P(TourTest, AHostileServerNeitherCrashesNorTrapsThePlayer) {
  Random random(Knob("TWOTURN_SEED", 1));
  int replies = 0, spoilt = 0;
  for (int run = 0; run < Knob("TWOTURN_RUNS", 3); ++run) {
    // The first run spoils a little of everything after the login; the others each pick the next reply in turn, from
    // the last one back.
    const int victim = run == 0 || replies == 0 ? -1 : replies - 1 - (run - 1) % replies;
    const std::uint64_t seed = random.Next();
    std::atomic<int> seen = 0;
    std::string last;
    const auto hook = [&](const sandbox::Exchange& exchange) -> std::optional<std::string> {
      if (exchange.path == "/stat") return std::nullopt;
      const int index = seen++;
      Random own(seed + std::hash<std::string>()(exchange.path) + index);
      if (victim < 0 ? index < 2 || own.Range(0, 5) != 0 : index != victim) return std::nullopt;
      ++spoilt;
      last = exchange.path + " " + Spoilt(exchange.reply, own);
      return last.substr(exchange.path.size() + 1);
    };
    const auto start = [&](app::App& app) {
      WatchLog();
      app.GetSandbox()->SetReplyHook(hook);
    };
    std::string trouble;
    {
      tour::Tour tour(application, {start, nullptr});
      try {
        tour.Take(GetParam());
      } catch (const DriveError&) {
        // A spoilt reply may well cut the trip short.
      }
      Capture();
      trouble = FindTheWayOut(random);
    }
    ASSERT_TRUE(trouble.empty() && !HasFailure()) << trouble << " in run " << run << ", after " << last.substr(0, 3000);
    replies = std::max<int>(replies, seen);
    log.clear();
  }
  fmt::print("{} replies a trip, {} spoilt in all\n", replies, spoilt);
}

TEST_P(TourTest, AHostileServerWithHugeListsNeitherCrashesNorTrapsThePlayer) {
#ifdef __SANITIZE_ADDRESS__
  // As many as froze the main thread for a minute, when a doubling's lists were matched pair by pair.
  constexpr int kHuge = 10'000;
#else
  constexpr int kHuge = 100'000;
#endif
  // Lists as long as a reply that the client still reads can hold, and far longer ones.
  for (const auto entries : {std::size_t{500}, static_cast<std::size_t>(Knob("TWOTURN_ENTRIES", kHuge))}) {
    SCOPED_TRACE(entries);
    const auto hook = [entries](const sandbox::Exchange& exchange) -> std::optional<std::string> {
      return tour::Swollen(exchange.reply, entries);
    };
    std::string trouble;
    {
      tour::Tour tour(application, {[&](app::App& app) {
                                      WatchLog();
                                      app.GetSandbox()->SetReplyHook(hook);
                                    },
                                    nullptr});
      try {
        tour.Take(GetParam());
      } catch (const DriveError&) {
        // What a trip expects to see, such as a single prize, may well be missing.
      }
      Capture();
      Random random(Knob("TWOTURN_SEED", 1));
      trouble = FindTheWayOut(random);
    }
    EXPECT_EQ(trouble, "");
    log.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(, TourTest, testing::ValuesIn(tour::Trips().begin(), tour::Trips().end()),
                         [](const auto& trip) { return trip.param.name; });

}  // namespace
}  // namespace test
