/*
 * Plays fourteen ways into a reward round through the same four scenarios: won, doubled, refused,
 * and left after failures. The table supplies the round's code, the call that shows it and the
 * window it ends in, and the fixture turns that into taps. Open has to run first, because it
 * launches the demo, reaches the window and empties the host's call list. Play and Claim, or
 * Leave, then follow, and ExpectOver compares the host's calls, the screen and the coins.
 */
#include "engine/storage/Preferences.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/offline/OfflineGameController.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using Calls = std::vector<std::string>;

/// How a window is played, and how it is left.
struct Window {
  const char *view, *play, *leave;
  /// It stays open behind the settle dialog, for another play.
  bool lasts = false;
  /// The host hears of a refused end request.
  bool reportsFailure = false;
  /// `play` only unlocks it.
  bool scratched = false;
};

constexpr Window kBox{.view = "BoxGameView", .play = "boxroot/box", .leave = "btn_close", .reportsFailure = true};
constexpr Window kCard{"CardGameView", "OpenBtn", "NothanksBtn"};
constexpr Window kPickOne{"PickOneGameView", "BtnBox_1", "NothanksBtn"};
constexpr Window kOffline{"OfflineGameView", "BtnBox_1", "NothanksBtn"};
constexpr Window kScratch{
    .view = "ScratchGameView", .play = "btnunlock", .leave = "btnclose", .lasts = true, .scratched = true};
constexpr Window kSlot{
    .view = "GameSlotView", .play = "btnspin", .leave = "btnclose", .lasts = true, .reportsFailure = true};
constexpr Window kWheel{
    .view = "GameWheelView", .play = "btnspin", .leave = "btnclose", .lasts = true, .reportsFailure = true};

struct Round {
  const char *name, *code;
  Window window;
  void (*show)(const ViewDelegarePtr&);
  /// What the host hears until the window is up.
  Calls opening{"OnShow"};
  /// What to tap on the way to the window, if anything.
  const char* trigger = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Round.
// The printed name also becomes the test's suffix, so it has to be unique and free of punctuation.
void PrintTo(const Round& round, std::ostream* out) { *out << round.name; }

void ShowBubble(const ViewDelegarePtr& host) { QBSDK::BubbleGame::Show({300, 400}, host); }
void ShowPassBox(const ViewDelegarePtr& host) { QBSDK::Pass::Show("Awards", host); }
void Dispatch(const ViewDelegarePtr& host) { QBSDK::Multiple::Show(host); }
void ShowOfflineGift(const ViewDelegarePtr& host) {
  // The time away is stored before the controller is asked to show its window, so that the gift
  // has something to be worked out from.
  Preferences::Inst().SetString(SaveKey::OFFLINE_TIME, "600");
  Global::GetController<OfflineGameController>()->Show(host);
}

// The two rounds with a trigger expect OnShow before OnOpen, while the other box rounds expect the
// reverse. Windows other than the box report OnShow alone.
const Round kRounds[] = {
    {"Bubble", "daverevi", kBox, &ShowBubble, {"OnShow", "OnOpen"}, "btn_bubble"},
    {"Floating", "daverevi__floatinggift", kBox, &QBSDK::FloatGame::Show, {"OnShow", "OnOpen"}, "FloatBox/FloatBox"},
    {"Auto", "daverevi__autogame", kBox, &QBSDK::PopGame::Show, {"OnOpen", "OnShow"}},
    {"Pass", "sxtcpqrg__jlyd", kBox, &ShowPassBox, {"OnOpen", "OnShow"}},
    {"Offline", "daverevi__offlinegift", kOffline, &ShowOfflineGift},
    {"Scratch", "scratch", kScratch, &QBSDK::Scratch::Show},
    {"Slot", "slot", kSlot, &QBSDK::Slot::Show},
    {"Wheel", "roulette", kWheel, &QBSDK::Turntable::Show},
    {"DispatchedBox", "daverevi__autogame", kBox, &Dispatch, {"OnOpen", "OnShow"}},
    {"DispatchedCard", "daverevi__card", kCard, &Dispatch},
    {"DispatchedPickOne", "daverevi__pickone", kPickOne, &Dispatch},
    {"DispatchedScratch", "scratch", kScratch, &Dispatch},
    {"DispatchedSlot", "slot", kSlot, &Dispatch},
    {"DispatchedWheel", "roulette", kWheel, &Dispatch},
};

/// Each round asks for a video, pays 200 coins and can be doubled.
class EveryRound : public SdkTest, public testing::WithParamInterface<Round> {
 protected:
  void Open() {
    const Round& round = GetParam();
    // The code is used twice: as the round that pays, and as the dispatcher's single scene, so a
    // dispatched row can only land on the game it names. Literal braces are doubled for fmt.
    LaunchDemo(fmt::format(R"({{"rounds": {{"{0}": {{"prizes": [{{"id": 1, "coins": 200}}]}},
                                            "multiple": {{"scenes": ["{0}"]}}}},
        "everyRound": {{"video": true, "freePerDay": 0, "doubled": 1, "interstitialEvery": 0, "pacing": {{"begin": 9}},
                        "beginCountdown": 0, "playCountdown": 1}}}})",
                           round.code));
    round.show(host);
    if (round.trigger) {
      Wait(3);
      Tap(round.trigger);
    }
    Wait(1);
    ASSERT_TRUE(Sees(window.view) && AdAdapter::bannerPlaying());
    // Taking the list out with exchange leaves it empty, so the later expectations list only what
    // came after the opening.
    EXPECT_EQ(std::exchange(host->calls, {}), round.opening);
  }
  void Play() {
    Tap(window.play);
    Wait(kAdSeconds);
    if (!window.scratched) return;
    // Three strokes across the card at different heights uncover it; the tap before them has only
    // unlocked it.
    for (const float y : {480.f, 670.f, 860.f}) Drag({60, y}, {690, y}, .2);
  }
  void TapWhenOffered(const std::string& target) {
    // A failed assertion returns from this helper only, so the tap is skipped but the calling test
    // carries on.
    ASSERT_TRUE(WaitUntil([&] { return CanTap(target); })) << target;
    Tap(target);
  }
  void Leave() { TapWhenOffered(fmt::format("{}/{}", window.view, window.leave)); }
  /// Leaves through the settle dialog's `button`; `heard` is what the host has been told by then.
  void Claim(const std::string& button, Calls heard, int coins) {
    TapWhenOffered(button);
    Wait(1.1);
    if (window.lasts) Leave();
    // A window that lasts is still open after the settle dialog and ends by the player's tap; the
    // others end with the settlement itself.
    heard.push_back(window.lasts ? "OnDestroy(UserClose)" : "OnDestroy(SettleComplete)");
    ExpectOver(heard, coins);
  }
  void ExpectOver(const Calls& heard, int coins) {
    Wait(kAdSeconds);
    EXPECT_EQ(host->calls, heard);
    EXPECT_FALSE(Sees(window.view) || Sees("BoxSettleView") || AdAdapter::bannerPlaying());
    // The client's balance and the server's books are compared separately, so a credit that
    // reaches just one of them fails.
    EXPECT_EQ(LoginUserInfo::Coins(), coins);
    EXPECT_EQ(Server().Books().coins, coins);
  }

  const Window window = GetParam().window;
};

INSTANTIATE_TEST_SUITE_P(, EveryRound, testing::ValuesIn(kRounds), testing::PrintToStringParamName());

TEST_P(EveryRound, IsWon) {
  Open();
  Play();
  Claim("btn_close2", {"OnSettleCompleted"}, 200);
}

TEST_P(EveryRound, IsDoubled) {
  Open();
  Play();
  TapWhenOffered("btn_double");
  Claim("btn_claim", {"OnSettleCompleted", "OnDoubleCompleted"}, 400);
}

TEST_P(EveryRound, IsRefused) {
  Open();
  Leave();
  ExpectOver({"OnDestroy(UserClose)"}, 0);
}

TEST_P(EveryRound, CanBeLeftAfterAFailedVideoAndAFailedRequest) {
  constexpr const char* kEnd = "/game/event/end";
  Open();
  SetAds(AdEnding::fail);
  Play();
  // Without a watched video nothing may be claimed, so the end request must not have been sent
  // yet. The second Play gets its video and is refused by the server instead.
  EXPECT_THAT(Sent(kEnd), testing::IsEmpty());

  SetAds(AdEnding::reward);
  Refuse(kEnd);
  Play();
  ASSERT_TRUE(WaitUntil([&] { return Sent(kEnd).size() == 1; }));
  Wait(1.1);
  Leave();
  Calls heard{"OnDestroy(UserClose)"};
  // For the box, slot and wheel the list becomes OnSettleCompleted, OnDestroy(UserClose); for the
  // card, pick-one, offline and scratch windows it stays at the single OnDestroy. No coins are
  // paid in either case.
  if (window.reportsFailure) heard.insert(heard.begin(), "OnSettleCompleted");
  ExpectOver(heard, 0);
}

}  // namespace
}  // namespace test
