#pragma once

#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/ui/GameRoot.h"
#include "tests/support/PuzzleTest.h"
#include "tests/support/SdkTest.h"

namespace test {

/// The puzzle against its sandbox, for a player who is offered nothing but what a test asks for.
class ScreenTest : public SdkTest {
 protected:
  /// `entrances` are the members of a scenario's object of that name.
  void Offer(std::string_view entrances, std::string_view player = {}, std::string_view passPrize = R"("coins": 120)") {
    options.scenario = fmt::format(
        R"({{"player": {{"rewardUser": false{}{}}}, "entrances": {{{}}}, "rounds": {{"sxtcpqrg__jlyd": {{"prizes": [{{{}}}]}}}}}})",
        player.empty() ? "" : ", ", player, entrances, passPrize);
  }

  void Play(const HXGame::GameJsonData& save) {
    Quit();
    WriteSave(application, save);
    Resume();
  }
  void Play(int level) { Play(SaveAtLevel(level)); }
  /// Starts the app on what its last run left.
  void Resume() {
    if (options.scenario.empty()) Offer("");
    Launch();
    AwaitBoard();
    AwaitReplies();
  }

  /// Taps, and lets what that opens come to rest.
  void Press(std::string_view target) {
    Tap(target);
    Wait(.3);
  }

  [[nodiscard]] static const HXGame::GameJsonData& Save() { return HXGame::GameDataMgr::Ins().GetGameJsonData(); }
  [[nodiscard]] static bool Paused() { return ReadBoard().paused; }
};

}  // namespace test
