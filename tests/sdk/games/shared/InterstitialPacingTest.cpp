/*
 * Checks when a refused offer earns an interstitial, by feeding refusals to the pacing object and
 * reading the outcome as a string of letters. Record hands over a round's settings, and Refusals
 * then plays the part of the game: it adds a refusal, asks, and books the interstitial if one was
 * shown. The day's counts live in Preferences, so the tests also read and plant the stored entries
 * directly.
 */
#include "sdk/games/shared/InterstitialPacing.h"

#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace Quobin::SDK;

class InterstitialPacingTest : public EngineTest {
 protected:
  // The settings travel as JSON text inside the round's action field. The switch is an int so that
  // fmt writes 1 or 0.
  static void Record(InterstitialPacing& pacing, const std::string& code, int on, int max, int close, int begin) {
    Adv round;
    round.extensions_json.action =
        fmt::format(R"({{"interstitial":{},"interstitialMax":{},"interstitialClose":{},"interstitialBegin":{}}})", on,
                    max, close, begin);
    pacing.RecordSettings(code, round);
  }

  /// One letter for each refusal: "I" where it earns an interstitial, which closes if there are `ads`.
  static std::string Refusals(InterstitialPacing& pacing, const std::string& code, std::size_t count, bool ads = true) {
    std::string outcome;
    while (outcome.size() < count) {
      // The refusal is added before the question is asked, so a begin of 1 is met by the first
      // one. Without ads neither the day's count nor the refusals are touched, and the next
      // refusal earns again.
      pacing.AddThanks(code);
      outcome += pacing.checkInterstital(code) ? 'I' : '.';
      if (outcome.back() != 'I' || !ads) continue;
      pacing.AddCurrentInteinterstitialTimes(code, 1);
      pacing.ClearThankTimes(code);
    }
    return outcome;
  }
};

TEST_F(InterstitialPacingTest, EveryStoreKeepsTheSameRuleUnderItsOwnKey) {
  using namespace PacingStores;
  const std::pair<PacingStore, const char*> stores[] = {{kBox, "interstital"},
                                                        {kCard, "CardIns"},
                                                        {kPickOne, "PickOneIns"},
                                                        {kOffline, "OfflineIns"},
                                                        {kMultiple, "MultipleIns"}};
  const struct {
    const char* code;
    int on, max, close, begin;
    bool ads;
    std::string expected;
  } cases[] = {{"a", 1, 3, 1, 2, true, ".I.I.I...."},
               {"b", 1, 2, 3, 0, true, "I...I....."},
               {"c", 0, 3, 0, 0, true, "...."},
               {"d", 1, 0, 0, 0, true, "...."},
               {"e", 1, 1, 0, 3, false, "..III"}};
  for (const auto& [store, key] : stores) {
    InterstitialPacing pacing(store);
    for (const auto& c : cases) {
      Record(pacing, c.code, c.on, c.max, c.close, c.begin);
      EXPECT_EQ(Refusals(pacing, c.code, c.expected.size(), c.ads), c.expected) << key << ' ' << c.code;
    }
    // Only shown interstitials are stored, so c, d and e leave no entry. Every store starts the
    // same codes from zero, which holds only if the keys are kept apart.
    EXPECT_EQ(Preferences::Inst().GetString(key), R"({"a":3,"b":2}&2026-03-02)");
  }
}

TEST_F(InterstitialPacingTest, OnlyTheIntervalFollowsLaterRoundsAndMissingSettingsMeanNone) {
  InterstitialPacing pacing(PacingStores::kBox);
  for (const char* action : {"", "[1]", "{", R"({"interstitial":1,"interstitialMax":5})"}) {
    Adv round;
    round.extensions_json.action = action;
    pacing.RecordSettings("broken", round);
    EXPECT_EQ(Refusals(pacing, "broken", 3), "...") << action;
  }
  Record(pacing, "a", 1, 2, 0, 1);
  // Of the second record only the interval of 2 takes effect. The switch, the maximum of 2 and the
  // begin of 1 stay, hence I, two passes, I, and nothing more.
  Record(pacing, "a", 0, 9, 2, 5);
  EXPECT_EQ(Refusals(pacing, "a", 8), "I..I....");
}

TEST_F(InterstitialPacingTest, OnlyAReadableEntryOfTodayCounts) {
  // The maximum is 2, so an entry that counts leaves one interstitial and one that is ignored
  // leaves two. Another day, no day, a doubled separator and broken JSON are all ignored.
  const std::pair<const char*, const char*> cases[] = {{R"({"a":1}&2026-03-02)", "I.."},
                                                       {R"({"a":1}&2026-03-01)", "II."},
                                                       {R"({"a":1})", "II."},
                                                       {R"({"a":1}&&2026-03-02)", "II."},
                                                       {"{a&2026-03-02", "II."}};
  for (const auto& [stored, expected] : cases) {
    Preferences::Inst().SetString("CardIns", stored);
    InterstitialPacing pacing(PacingStores::kCard);
    Record(pacing, "a", 1, 2, 0, 0);
    EXPECT_EQ(Refusals(pacing, "a", 3), expected) << stored;
  }
}

TEST_F(InterstitialPacingTest, AStoreLeftRunningAcrossMidnightStartsTheNewDayFromNothing) {
  InterstitialPacing pacing(PacingStores::kBox);
  Record(pacing, "a", 1, 1, 0, 0);
  EXPECT_EQ(Refusals(pacing, "a", 3), "I..");
  // The same object is used on both sides of midnight and no settings are recorded again, so the
  // settings must survive while the count starts over.
  Clock::Inst().Skip(12 * 3600);
  EXPECT_EQ(Refusals(pacing, "a", 3), "I..");
  EXPECT_EQ(Preferences::Inst().GetString("interstital"), R"({"a":1}&2026-03-03)");
}

TEST_F(InterstitialPacingTest, RefusalsOfTheDispatchersRoundsAddUpAcrossGames) {
  InterstitialPacing dispatcher(PacingStores::kMultiple);
  InterstitialPacing box(PacingStores::kBox, &dispatcher), card(PacingStores::kCard, &dispatcher);
  // Settings given through the box also govern the card, because both pass this code on to the
  // dispatcher. Two refusals in the box and one in the card make the three that begin asks for.
  Record(box, "multiple", 1, 1, 0, 3);
  EXPECT_EQ(Refusals(box, "multiple", 2), "..");
  EXPECT_EQ(Refusals(card, "multiple", 1), "I");
  EXPECT_EQ(Refusals(box, "multiple", 3), "...") << "the day's one interstitial is spent";
}

}  // namespace
}  // namespace test
