#pragma once

#include "sdk/core/facade/QBSDK.h"
#include "tests/support/SdkTest.h"

namespace test {

/// What the tests of the slot machine and the wheel share.
class SpinTest : public SdkTest {
 protected:
  static constexpr const char* kBegin = "/game/event/begin";
  static constexpr const char* kEnd = "/game/event/end";

  /// Starts the demo panel, with `rules` as the members of that round's scenario.
  void Offer(std::string_view code, std::string_view rules) {
    LaunchDemo(fmt::format(R"({{"player": {{"coins": 0}}, "rounds": {{"{}": {{"interstitialEvery": 0, {}}}}}}})", code,
                           rules));
    TakeEvents();
  }
  /// From now on each spin is answered with these `rewards`, and `more` members of the round.
  void Grant(std::string_view rewards, std::string_view more = {}) {
    Answer(kEnd, fmt::format(R"({{"adv": {{"total": 99, "rewards": [{0}], "balances": [{0}] {1}}}}})", rewards, more));
  }
  void AwaitSettleDialog() {
    ASSERT_TRUE(WaitUntil([&] { return Sees("BoxSettleView"); }));
  }
  void Claim() {
    ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_claim") || CanTap("btn_close2"); }));
    Tap(CanTap("btn_claim") ? "btn_claim" : "btn_close2");
    ASSERT_TRUE(WaitUntil([&] { return !Sees("BoxSettleView"); }));
  }
};

}  // namespace test
