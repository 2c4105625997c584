/*
 * Plays the sandbox's reward rounds through begin, end and double: boxes, the offline gift, cards,
 * slots, changing scenes, achievements, sign-ins and level gifts. Begin shows the state and often
 * the coming prize, End books it, and a double refers to the last win. Limits, countdowns and days
 * follow the server's clock, which the tests set through `now`. Scenarios with a single prize, or
 * with a weight of 0, make the draws predictable.
 */
#include <set>

#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using SandboxRounds = SandboxTest;

TEST_F(SandboxRounds, ABoxPaysDoublesOnceAndKeepsToItsDay) {
  const char* scenario = R"({"rounds": {"daverevi":
      {"perDay": 2, "freePerDay": 1, "interstitialEvery": 2, "doubled": 1.5, "playCountdown": 0,
       "prizes": [{"cents": 70}]}}})";
  Start(scenario);
  // The day's one free box needs no video. After it is used, the reply to the first End asks for
  // one.
  EXPECT_EQ(Begin("daverevi")["ads"]["reality"]["video"], 0);
  // Nothing has been won yet, so there is nothing to double.
  EXPECT_EQ(CodeOf(TryDouble("daverevi")), Code::AlreadyDone);

  Json first = End("daverevi");
  EXPECT_EQ(first["rewards"].dump(), R"([{"id":"1","zichanleixing":8,"currency":"USD","total":"0.70"}])");
  EXPECT_EQ(first["ads"]["reality"].dump(), R"({"video":1,"interstitial":0,"natives":0})");
  EXPECT_EQ(first["extensions"].dump(), R"({"daverevi":{"envelope":1,"dailyEnvelope":1,"dailyEnvelopeMax":2}})");
  Json doubled = Data(TryDouble("daverevi"));
  // 0.70 * 1.5 = 1.05 is paid on top of the 0.70 already booked, which makes 1.75. The second box
  // then brings 2.45.
  EXPECT_EQ(doubled["rewards"][0]["total"], "1.05");
  EXPECT_EQ(doubled["balances"][0]["total"], "1.75");
  EXPECT_EQ(CodeOf(TryDouble("daverevi")), Code::AlreadyDone);

  Json second = End("daverevi");
  // With interstitialEvery at 2, the second play is the one that asks for an interstitial.
  EXPECT_EQ(second["ads"]["reality"]["interstitial"], 1);
  EXPECT_EQ(second["balances"].dump(), R"([{"id":"","zichanleixing":8,"currency":"USD","total":"2.45"}])");

  Start(scenario);
  EXPECT_EQ(CodeOf(TryEnd("daverevi")), Code::LimitReached);
  // Setting the clock back a day must not open a fresh allowance. The two days added next lead to
  // the day after the first.
  now -= kSecondsPerDay;
  EXPECT_EQ(CodeOf(TryEnd("daverevi")), Code::LimitReached);
  now += 2 * kSecondsPerDay;
  EXPECT_EQ(End("daverevi")["level"], 1);
  // 70 + 105 + 70 on the first day and 70 on the next.
  EXPECT_EQ(server->Books().cents, 315);
}

TEST_F(SandboxRounds, ABoxWaitsOutItsCountdownOnTheSandboxsClockAndADayStartsAfresh) {
  Start(R"({"rounds": {"daverevi": {"video": false, "playCountdown": 240, "prizes": [{"cents": 5}]}}})");
  now = 1'772'409'600 + kSecondsPerDay - 100;  // 23:58:20 UTC
  End("daverevi");
  // The steps add up: 0, 1 and 99 seconds after the box, the last at 23:59:59, still within the
  // countdown and the same day.
  for (const std::int64_t later : {0, 1, 98}) {
    now += later;
    EXPECT_EQ(CodeOf(TryEnd("daverevi")), Code::TooSoon) << later;
  }
  EXPECT_EQ(server->Books().cents, 5);
  now += 1;  // 00:00:00, the first box of a day has no countdown between plays
  End("daverevi");
  EXPECT_EQ(CodeOf(TryEnd("daverevi")), Code::TooSoon);
  now += 240;
  End("daverevi");
  // Three boxes of 5 cents: one before midnight, one at midnight and one after the full countdown.
  EXPECT_EQ(server->Books().cents, 15);
}

// Whatever the device's clock says, the gift pays only for world time between two of the player's requests.
TEST_F(SandboxRounds, TheOfflineGiftPaysOnlyAfterItsCountdownAwayFromTheServer) {
  Start(R"({"rounds": {"daverevi__offlinegift": {"video": false, "perDay": 5, "playCountdown": 1800,
                                                 "prizes": [{"coins": 300}]}}})");
  Begin("daverevi__offlinegift");
  const Json early = TryEnd("daverevi__offlinegift");
  EXPECT_EQ(CodeOf(early), Code::TooSoon);
  EXPECT_THAT(early.at("msg").get<std::string>(), testing::HasSubstr("away"));
  now += 1799;
  // This refused request counts as contact too and starts the time away afresh. That is why
  // another full 1800 seconds follow, although 3599 since Begin would already be enough.
  EXPECT_EQ(CodeOf(TryEnd("daverevi__offlinegift")), Code::TooSoon);
  EXPECT_EQ(server->Books().coins, 0);

  now += 1800;
  // Begin ends the time away but keeps the gift it earned, so the End straight after it still
  // pays.
  Begin("daverevi__offlinegift");
  End("daverevi__offlinegift");
  EXPECT_EQ(CodeOf(TryEnd("daverevi__offlinegift")), Code::TooSoon) << "one gift for one time away";
  EXPECT_EQ(server->Books().coins, 300);
}

TEST_F(SandboxRounds, WhatIsShownBeforehandIsWhatIsWon) {
  Start(R"({"everyRound": {"perDay": 40, "playCountdown": 0}})");
  Json card = Begin("scratch");
  Json box = Begin("daverevi__floatinggift");
  const Json slices = Begin("roulette")["extensions"]["roulette"]["rewards"];
  std::set<std::string> currencies;
  for (int i = 0; i < 40; ++i) {
    const Json shown = card["extensions"]["scratch"]["reward"];
    // The reply to End already shows the next card, so each turn compares a prize with what the
    // previous reply promised.
    card = End("scratch");
    EXPECT_EQ(card["rewards"][0], shown);
    EXPECT_EQ(card["balances"].back()["currency"], shown["currency"]);
    currencies.insert(shown["currency"]);

    const Json announced = box["pre_award"];
    box = End("daverevi__floatinggift");
    EXPECT_EQ(box["rewards"][0], announced);
    // Exactly one slice equals the prize as a whole object, so the wheel has one place to stop at.
    EXPECT_EQ(std::ranges::count(slices, End("roulette")["rewards"][0]), 1);
  }
  // Forty draws are meant to bring up all three currencies. The set is sorted, hence the
  // alphabetical order.
  EXPECT_THAT(currencies, testing::ElementsAre("GOLD", "LUCKY_SLOT", "USD"));
}

TEST_F(SandboxRounds, ALosingSpinHasNoRewardsAndForfeitsTheEarlierDoubling) {
  // A weight of 0 is not drawn, so the second prize wins, and its win leaves a doubling open.
  Start(R"({"rounds": {"slot": {"prizes": [{"coins": 1, "weight": 0}, {"coins": 5}]}}})");
  EXPECT_EQ(End("slot")["rewards"][0]["id"], "2");

  // An empty prize is a loss. It still counts as a play, which brings the level to 2, and it
  // replaces the win that could have been doubled.
  Start(R"({"rounds": {"slot": {"prizes": [{}]}}})");
  Json lost = End("slot");
  EXPECT_FALSE(lost.contains("rewards"));
  EXPECT_EQ(lost["level"], 2);
  EXPECT_EQ(lost["doubled"], 0);
  EXPECT_EQ(CodeOf(TryDouble("slot")), Code::AlreadyDone);
}

TEST_F(SandboxRounds, ScenesTakeTurnsUntilTheDayHasNoneLeft) {
  Start(R"({"rounds": {"multiple": {"scenes": ["daverevi__autogame", "scratch"], "perDay": 3, "playsPerScene": 5},
                       "daverevi__autogame": {"prizes": [{"coins": 7}]}}})");
  EXPECT_TRUE(Begin("multiple")["extensions"].contains("daverevi__Autogame"));
  EXPECT_EQ(End("multiple")["rewards"][0]["total"], "7");

  Json scene = Begin("multiple");
  // One of the day's three plays is used, so the scene is cut from its usual five plays to the two
  // that remain.
  EXPECT_EQ(Parse(scene["extensions_json"]["subAction"])["eachLevelMax"], 2);
  Json played = End("multiple");
  EXPECT_EQ(played["rewards"][0], scene["extensions"]["scratch"]["reward"]);
  EXPECT_EQ(played["extensions_json"], scene["extensions_json"]);
  EXPECT_EQ(CodeOf(TryDouble("multiple")), kOk);

  End("multiple");
  EXPECT_EQ(CodeOf(TryBegin("multiple")), Code::NoScene);
  // Plays inside `multiple` do not count towards scratch itself.
  EXPECT_EQ(Begin("scratch")["level"], 0);
}

TEST_F(SandboxRounds, AchievementBoxesComeInOrderFromEachBegin) {
  Start(R"({"rounds": {"achievement": {"points": [5, 9], "prizes": [{"coins": 3}, {"cents": 40}]}}})");
  EXPECT_EQ(Begin("achievement")["extensions"].dump(), R"({"achievement":{"cash":40,"multiple":2.0,"points":[5,9]}})");
  // The boxes come in list order and start over after the last. The next would be 0.40, but Begin
  // goes back to the first.
  for (const char* total : {"3", "0.40", "3"}) EXPECT_EQ(End("achievement")["rewards"][0]["total"], total);
  Begin("achievement");
  EXPECT_EQ(End("achievement")["rewards"][0]["total"], "3");
}

TEST_F(SandboxRounds, SevenSignInsTakeSevenDays) {
  Start();
  for (int day = 1; day <= 7; ++day) {
    Json before = Begin("checkin")["extensions"]["checkin"];
    EXPECT_EQ(before["today"], day);
    EXPECT_EQ(before["check"], 0);
    Json after = End("checkin");
    EXPECT_EQ(after["rewards"][0], before["awards"][day - 1]);
    EXPECT_EQ(after["extensions"]["checkin"]["today"], day);
    EXPECT_EQ(after["extensions"]["checkin"]["check"], 1);
    // Again a second before the sandbox's midnight, whatever the device's date: nothing is booked.
    const std::int64_t cents = server->Books().cents;
    // Rounds down to the day, goes to the next midnight and takes one second off.
    now = (now / kSecondsPerDay + 1) * kSecondsPerDay - 1;
    EXPECT_EQ(CodeOf(TryEnd("checkin")), Code::AlreadyDone);
    EXPECT_EQ(server->Books().cents, cents);
    // On to midnight, and then a gap that grows with each sign-in: none after the first, one
    // skipped day after the second. Missed days neither use up a sign-in nor reset the count.
    now += 1 + (day - 1) * kSecondsPerDay;
  }
  // After the seventh there is nothing left to collect, so even a new day counts as checked.
  EXPECT_EQ(Begin("checkin")["extensions"]["checkin"]["check"], 1);
  EXPECT_EQ(CodeOf(TryEnd("checkin")), Code::AlreadyDone);
}

TEST_F(SandboxRounds, EachLevelGiftIsTakenOnce) {
  Start();
  Json gifts = End("grading", {{"level", 5}})["extensions"]["grading"];
  EXPECT_EQ(gifts[0]["taked"], false);
  // Level 5 is third in the list and pays 10 cents. Level 2 has no gift, and a request without a
  // level is malformed.
  EXPECT_EQ(gifts[2].dump(), R"({"level":5,"award":{"awardType":8,"currency":"USD","amount":0.1},"taked":true})");
  EXPECT_EQ(CodeOf(TryEnd("grading", {{"level", 5}})), Code::AlreadyDone);
  EXPECT_EQ(CodeOf(TryEnd("grading", {{"level", 2}})), Code::NotOffered);
  EXPECT_EQ(CodeOf(TryEnd("grading")), Code::BadRequest);
  EXPECT_EQ(server->Books().cents, 10);
}

}  // namespace
}  // namespace sandbox
