#pragma once

#include "platform/AdMediation.h"
#include "sdk/core/ads/iAd.h"

namespace Quobin::SDK {

class ISVideoAdapter : public iRewarVideoAd {
 public:
  void Init() override;
  [[nodiscard]] bool IsAvailable() const override;
  [[nodiscard]] bool IsPlaying() const override { return adIsPlaying; }
  void Show(std::string scene, std::string game, engine::Action onShow, AdFailed onFail, engine::Action onHide,
            engine::Action onReward) override;

 private:
  void OnStarted();
  void OnOpened();
  void OnShowFailed(const platform::AdError& error);
  void OnClicked();
  void OnRewarded();
  void OnClosed();
  /// The reward callback, the first time that it is due; otherwise an empty one.
  engine::Action TakeDueReward();

  std::string sceneId, gameCode;
  engine::Action OnShowAction, OnHideAction, OnRewardAction;
  AdFailed OnFailAction;
  bool adIsPlaying = false, hasReward = false, hasClosed = false;
};

}  // namespace Quobin::SDK
