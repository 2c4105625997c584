#pragma once

#include "engine/storage/JsonValue.h"
#include "sandbox/Sandbox.h"
#include "sdk/core/facade/ViewDelegare.h"
#include "tests/support/FaultyNetwork.h"
#include "tests/support/Phone.h"
#include "tests/support/PuzzleTest.h"

namespace test {

using namespace Quobin::SDK;
using sandbox::Sandbox;

/// A host's delegate that writes down what it is told.
class RecordingDelegate : public ViewDelegare {
 public:
  void OnFailed(ResultType failureReason) override;
  void OnShow() override { calls.push_back("OnShow"); }
  void OnOpen() override { calls.push_back("OnOpen"); }
  void OnSettleCompleted(const std::vector<Balances>& awards) override;
  void OnDoubleCompleted(const std::vector<Balances>& awards) override;
  void OnDestroy(DismissReason dismissReason) override;
  void OnInsFinish() override { calls.push_back("OnInsFinish"); }

  /// Such as "OnFailed(MaxLimit)", "OnShow", "OnSettleCompleted" and "OnDestroy(UserClose)", in order.
  std::vector<std::string> calls;
  /// The awards of the latest settlement and doubling.
  std::vector<Balances> settled, doubled;
};

/// The whole app against its sandbox, over real HTTP. A `scenario` is a patch as in docs/sandbox.md, and stays in force
/// over later calls of `Launch`.
class SdkTest : public PuzzleTest {
 protected:
  /// Quitting may still award a prop, so the app must go before the members below.
  ~SdkTest() override { app.reset(); }

  /// Starts the demo panel and returns once the login is over and the features have loaded what they load after it.
  void LaunchDemo(std::string scenario = {}, double secondsLater = 0);
  /// Starts the puzzle from this save, and waits for the login and the board.
  void LaunchPuzzle(const HXGame::GameJsonData& save, std::string scenario = {});
  /// Throws when the login does not succeed.
  void AwaitLogin();
  /// Runs enough frames for a few requests in a row to be answered.
  void AwaitReplies() { Wait(.1); }

  /// Scrolls the demo panel to the button of that operation, and taps it.
  void TapDemo(std::string_view operation);
  /// The text of the tip that is up; empty when there is none.
  [[nodiscard]] std::string Toast() const;

  [[nodiscard]] Sandbox& Server() const { return *app->GetSandbox(); }
  /// The JSON bodies sent to `path` in this run, oldest first; only those that contain `bodyPart`.
  [[nodiscard]] std::vector<JsonValue> Sent(std::string_view path, std::string_view bodyPart = {}) const;
  /// Sets the sandbox's hook, now and for later launches. An empty one removes it.
  void SetReplyHook(sandbox::ReplyHook hook);
  /// From now on, requests to `path` whose body contains `bodyPart` are refused; or succeed with this JSON as `data`.
  void Refuse(std::string path, std::string bodyPart = {});
  void Answer(std::string path, const std::string& data, std::string bodyPart = {});

  void BeforeStart(app::App& starting) override;

  /// From the next launch on, the client meets the sandbox through a network that fails on demand.
  FaultyNetwork& RoughNetwork();
  /// Each request that went through it with a `rid` that an earlier one had, as "METHOD /path".
  [[nodiscard]] std::vector<std::string> Repeated() const;

  /// Runs in each launch before the SDK starts: the place to steer a stand-in or to set a preference.
  std::function<void()> beforeSdk;
  /// To hand to an entrance.
  const std::shared_ptr<RecordingDelegate> host = std::make_shared<RecordingDelegate>();
  /// The id and the amount of each prop that the SDK has awarded.
  std::vector<std::pair<int, int>> props;

 private:
  sandbox::ReplyHook m_hook;
  std::unique_ptr<FaultyNetwork> m_network;
};

}  // namespace test
