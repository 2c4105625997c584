#include <fmt/ranges.h>
#include <malloc.h>

#include <deque>

#ifdef __SANITIZE_ADDRESS__
// From the sanitizer's runtime, whose header GCC does not ship.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/runtime/ResourceCache.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "puzzle/flow/GameMgr.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/Ledger.h"
#include "tests/stress/Stress.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

constexpr const char* kBusyScenario = R"({
    "player": {"coins": 9000, "cents": 1200},
    "entrances": {"NoviceWithdraw": true, "ThreeDayGift": true},
    "everyRound": {"beginCountdown": 10, "playCountdown": 45, "interstitialEvery": 3},
    "rounds": {"multiple": {"scenes": ["daverevi__pickone", "slot", "daverevi__card", "scratch", "daverevi__autogame",
                                       "roulette"]},
               "achievement": {"points": [40, 90, 150, 220]}},
    "partners": {"orchard": {"icons": ["/pictures/partner_orchard_a.png"], "image": "/pictures/partner_orchard.png",
                             "top": "Join", "bottom": "us", "link": "https://example.com", "coins": 20000}}})";

/// What the program holds on the heap, in megabytes.
double HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer's allocator takes the place of the C library's, whose figures then stay near nothing.
  const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const auto heap = mallinfo2();
  const auto bytes = static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
  return bytes / (1 << 20);
}

double Peak(const std::vector<double>& samples) { return samples.empty() ? 0 : std::ranges::max(samples); }
double Middle(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::ranges::nth_element(samples, middle);
  return *middle;
}

struct Habitat {
  const char* name;
  Platform platform;
  bool demo;
  /// Through a network that keeps connections and loses, holds and redirects replies.
  bool rough = false;
};

/// Where the rough network strikes: what moves money, and the two requests that may be sent again.
constexpr std::array kStruck{"/game/event/end",
                             "/game/",
                             "/zhanghu/qiafan",
                             "/zhanghu/gudingqiafan",
                             "/zhanghu/jiaoyi",
                             "/game/event/begin",
                             "/stat",
                             "/user/login",
                             "/ab"};

class Monkey : public SdkTest, public testing::WithParamInterface<Habitat> {
 protected:
  static constexpr double kSecondsBetweenChecks = 90;
  static constexpr std::size_t kActionsRemembered = 25;

  /// `what` is written down first, so that a failure can show the way to it.
  void Note(std::string what) {
    m_actions.push_back(std::move(what));
    if (m_actions.size() > kActionsRemembered) m_actions.pop_front();
  }
  [[nodiscard]] std::string Trail() const {
    return fmt::format("seed {}, at {:.0f} s, after:\n  {}", seed, Elapsed(), fmt::join(m_actions, "\n  "));
  }
  [[nodiscard]] double Elapsed() const { return m_earlierRuns + Clock::Inst().Time(); }

  void Act(float restartChance) {
    const float draw = random.Value();
    if (draw < restartChance) return Restart();
    if (draw < .40f) return TapSomething();
    if (draw < .72f) return LinkSomething();
    if (draw < .78f) return Note("touch"), Touch(AnyPixel());
    if (draw < .86f) return Note("drag"), Drag(AnyPixel(), AnyPixel(), random.Range(0.f, .5f));
    if (draw < .93f) return FillInAForm();
    if (draw < .96f) return ChangeTheAds();
    if (draw < .985f) return ChangeTheNet();
    if (draw < .997f) return Note("background"), Background(OneOf(std::array{1, 60, 2400, 30000}, random));
    Capture();
  }

  void CheckInvariants() {
    ASSERT_EQ(FindTheWayOut(random), "") << Trail();
    Wait(1);
    if (GetParam().rough) {
      ASSERT_THAT(Repeated(), testing::Each(testing::AnyOf("POST /user/login", "POST /ab"))) << Trail();
      // What a lost reply leaves unknown is settled once the network is back.
      Http::Inst().SetMode(NetMode::On);
      ASSERT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 60)) << Trail();
    }
    if (!LoginUserInfo::IsLoggedIn()) return;
    const sandbox::Statement books = Server().Books();
    ASSERT_EQ(LoginUserInfo::GetAccount(eCurrency::GOLD), Money::FromCents(books.coins * 100)) << Trail();
    ASSERT_EQ(std::llround(LoginUserInfo::Cash() * 100), books.cents) << Trail();
  }

  const int seed = Knob("TWOTURN_SEED", 1);
  Random random{static_cast<std::uint64_t>(seed) * 16 + static_cast<int>(GetParam().platform)};
  int restarts = 0;

 private:
  Vec2 AnyPixel() { return Screen::Size() * Vec2(random.Value(), random.Value()); }

  void TapSomething() {
    const auto nodes = Tappables();
    if (nodes.empty()) return;
    const NodeInfo& node = OneOf(nodes, random);
    Note("tap " + node.path);
    TapOn(node);
    if (random.Value() < .15f) TapOn(node);
  }
  void LinkSomething() {
    if (!ZTBASE::GameSys::Ins().GetGame<HXGame::GameMgr>() || !Sees("MainView") || ReadBoard().paused)
      return TapSomething();
    Note("link");
    for (int links = random.Range(1, 6); links > 0 && Sees("MainView") && LinkOnePair(); --links) Wait(.3);
  }
  void FillInAForm() {
    const std::string text = OneOf(std::array{"robin@example.com", "$robin", "", "<b>\xff网络"}, random);
    for (const char* input : {"accountInput", "confirmInput"}) {
      if (!CanTap(input)) return TapSomething();
      Note("type " + text);
      Tap(input);
      if (Input::Inst().Focus()) Type(text);
    }
  }
  void ChangeTheAds() {
    using enum AdEnding;
    const AdEnding ending = OneOf(std::array{reward, reward, late, skip, fail, none}, random);
    Note(fmt::format("ad {}", EnumName(ending)));
    SetAds(ending);
  }
  void ChangeTheNet() {
    const NetMode mode = OneOf(std::array{NetMode::On, NetMode::On, NetMode::Off, NetMode::Hold}, random);
    Note(fmt::format("net {}", static_cast<int>(mode)));
    Http::Inst().SetMode(mode);
    if (!GetParam().rough) return;
    using enum FaultyNetwork::Fault;
    const auto fault = OneOf(std::array{LoseReply, LoseReply, Hold, Redirect, CloseKept}, random);
    const char* path = OneOf(kStruck, random);
    Note(fmt::format("fault {} on {}", static_cast<int>(fault), path));
    if (fault == CloseKept) return RoughNetwork().CloseEveryKeptConnection(random.Value() < .5f);
    RoughNetwork().Arm(fault, path, random.Value() < .8f ? "POST" : "GET");
  }
  void Restart() {
    Note("restart");
    ++restarts;
    m_earlierRuns = Elapsed();
    Launch(OneOf(std::array{5, 3600, 90000}, random));
  }

  std::deque<std::string> m_actions;
  double m_earlierRuns = 0;
};

TEST_P(Monkey, FindsNoCrashNoTrapAndNoLostCoin) {
  const double seconds = Knob("TWOTURN_MINUTES", 8) * 60.;
  application.platform = GetParam().platform;
  application.seed = seed;
  options = {.scenario = kBusyScenario, .demo = GetParam().demo};
  if (GetParam().rough) RoughNetwork();
  Launch();

  // Few restarts in a long run, since each would hide what has piled up.
  const auto restartChance = static_cast<float>(std::min(.004, 8 / seconds));
  std::vector<double> early, late;
  int actions = 0;
  try {
    for (double nextCheck = kSecondsBetweenChecks; Elapsed() < seconds; ++actions) {
      Act(restartChance);
      Wait(OneOf(std::array{0., .1, .5, 1., 3.2}, random));
      ASSERT_FALSE(HasFailure()) << Trail();
      // Asked after every action, since the next window to close would start a stuck clock again.
      if (TimeStandsStill()) {
        // A held reply never times out, and the end of a level waits for one.
        Http::Inst().SetMode(NetMode::On);
        ASSERT_TRUE(TilesLeft() == 0 && !TimeStandsStill())
            << fmt::format("time stands still under {}, ", ActiveViews()) << Trail();
      }
      if (Elapsed() < nextCheck) continue;

      ASSERT_NO_FATAL_FAILURE(CheckInvariants());
      nextCheck = Elapsed() + kSecondsBetweenChecks;
      log.clear();
      props.clear();
      TakeEvents();
      // Atlases leave memory by not being drawn, and a monkey hardly draws.
      ResourceCache::Inst().EvictIdleAtlases();
      (Elapsed() < seconds / 2 ? early : late).push_back(HeapInUse());
    }
  } catch (const std::exception& error) {
    // A driver command that finds the game in a state it cannot read: the way there is what helps.
    FAIL() << error.what() << ", " << Trail();
  }

  fmt::print(
      "{} actions, {} restarts; heap {:.1f} MB in the middle and {:.1f} MB at most in the first half, {:.1f} and "
      "{:.1f} MB in the second\n",
      actions, restarts, Middle(early), Peak(early), Middle(late), Peak(late));
  // The heap settles over the first four hours or so, as the run meets every window and fills its caches, so only a
  // day's run has a first half that is mostly settled. A peak shows what happened to be open at one check, and in one
  // run of a seed may differ by a fifth from the next; a leak lifts the middle.
  if (seconds >= 24 * 3600) {
    EXPECT_LT(Middle(late), Middle(early) * 1.2);
  }
}

constexpr Habitat kHabitats[] = {{"Android", Platform::Android, false},
                                 {"IPhone", Platform::IPhone, false},
                                 {"Editor", Platform::Editor, false},
                                 {"AndroidDemo", Platform::Android, true},
                                 {"EditorDemo", Platform::Editor, true},
                                 {"AndroidRoughNetwork", Platform::Android, false, true},
                                 {"AndroidDemoRoughNetwork", Platform::Android, true, true}};
INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(kHabitats), [](const auto& run) { return run.param.name; });

}  // namespace
}  // namespace test
