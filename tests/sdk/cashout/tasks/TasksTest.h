#pragma once

#include "sdk/core/ads/AdAdapter.h"
#include "tests/sdk/withdraw/WithdrawTest.h"

namespace test {

/// What the tests of the two task activities share.
class TasksTest : public WithdrawTest {
 protected:
  /// For a player who is offered only these `entrances`, and needs no videos. `more` is further members.
  static std::string Only(std::initializer_list<const char*> entrances, std::string_view more = {}) {
    std::string open;
    for (const char* name : entrances) open += fmt::format(R"({}"{}": true)", open.empty() ? "" : ",", name);
    return fmt::format(R"({{"player": {{"rewardUser": false}}, "entrances": {{{}}}, "everyRound": {{"video": false,
        "doubled": 0, "interstitialEvery": 0, "beginCountdown": 0}} {}{}}})",
                       open, more.empty() ? "" : ",", more);
  }
  /// Has the login carry this JSON as the task list of that key.
  void Configure(const std::string& key, const std::string& tasks) {
    SetReplyHook([key, tasks](const sandbox::Exchange& exchange) -> std::optional<std::string> {
      if (exchange.path != "/ab") return std::nullopt;
      const std::string value = JsonValue(JsonValue::Kind::String, tasks).Dump();
      const auto strategy =
          fmt::format(R"({{"biz": "cashout", "fields": [{{"fkey": "{}", "fvalue": {}}}]}},)", key, value);
      return std::string(exchange.reply).insert(exchange.reply.find('[') + 1, strategy);
    });
  }

  /// Waits until the target can be tapped, taps it, and lets what that opens come to rest.
  void Reach(std::string_view target) {
    if (!WaitUntil([&] { return CanTap(target); })) {
      throw DriveError(fmt::format("{} is out of reach, under {}", target, ActiveViews().back()));
    }
    Tap(target);
    Wait(.7);
  }
  void Settle() {
    ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_claim") || CanTap("btn_close2"); }));
    Reach(CanTap("btn_claim") ? "btn_claim" : "btn_close2");
  }
  /// Starts the puzzle again on what its last run left.
  void Return(double secondsLater) {
    Launch(secondsLater);
    AwaitBoard();
    Wait(1.5);
  }
  /// Such as "Slots 1/2", from the top of the open list.
  [[nodiscard]] std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const Node* row : Get("Viewport/Content").Children()) {
      rows.push_back(row->Name() + " " + TextOf("Viewport/Content/" + row->Name() + "/TaskCount"));
    }
    return rows;
  }
  static bool IsPlayFree() { return !ReadBoard().paused && !AdAdapter::bannerPlaying(); }
};

}  // namespace test
