#pragma once

#include "engine/net/Http.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/withdraw/QBWithdrawController.h"
#include "tests/support/SdkTest.h"

namespace test {

class WithdrawTest : public SdkTest {
 protected:
  static constexpr const char* kWindow = "QBWithdrawView";
  static constexpr const char* kForm = "QBWithdrawRequestView";
  static constexpr const char* kMail = "robin@example.com";

  /// A player of some days' standing, whom no other feature interrupts. `more` is further members of the scenario.
  static std::string Player(int coins, int cents, std::string_view more = {}) {
    return fmt::format(R"({{"player": {{"coins": {}, "cents": {}, "earlierDays": 3}}, {}{}{}}})", coins, cents, kQuiet,
                       more.empty() ? "" : ",", more);
  }

  /// Also waits for what the tap fetches, and for the panel to slide in.
  void Press(std::string_view target) {
    Tap(target);
    Wait(.4);
  }
  void Open(int kind, float amount = 1) {
    QBSDK::Withdraw::ShowMicro(kind, amount, [this](bool success, const std::string& message) {
      outcomes.push_back(success ? "success" : "failed: " + message);
    });
    Wait(.4);
  }
  void Choose(std::string_view method) {
    Press("withdrawTypeBtn");
    Press(fmt::format("typePopupView/{}", method));
  }
  void Fill(const std::string& account, const std::string& confirmation) {
    Tap("accountInput");
    Type(account);
    Tap("confirmInput");
    Type(confirmation);
  }
  void Submit(const std::string& account = kMail) {
    Fill(account, account);
    Press("withdrawBtn");
  }
  static void SetNet(NetMode mode) { Http::Inst().SetMode(mode); }

  static constexpr const char* kQuiet =
      R"("entrances": {"Offline": false, "Auto": false, "NoviceWithdraw": false, "ThreeDayGift": false, "Fragment": false})";

  /// What the host of `Open` was told.
  std::vector<std::string> outcomes;
};

}  // namespace test
