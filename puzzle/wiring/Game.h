#pragma once

#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/GameBase.h"

namespace HXGame {

/// Starts the framework, the save data and the reward SDK, and turns ads and app switches into pauses of level time.
class Game : public ZTBASE::GameBase {
 public:
  static constexpr auto kSDKUIPath = "QuobinSDK/UICamera";

  [[nodiscard]] static engine::Ref<Game>& Ins() { return engine::Instance<Game>(); }

  void InitSDK();
  void GamePauseTime();
  /// Continues level time, unless something blocks play.
  void GameContinueTime();

  /// Whether an ad is up, or an SDK view that holds level time.
  [[nodiscard]] bool IsBlockedBySDK();

 private:
  void _Init() override;
  void _OnStart() override;
  void _OnApplicationPause(bool pause) override;

  void OnSDKStarted(bool ret);
  void OnAd(bool show);

  /// The SDK's UI root; its children are the SDK's views.
  engine::Ref<engine::Node> m_SDKUI;
  bool m_AdShowing = false;
};

}  // namespace HXGame
