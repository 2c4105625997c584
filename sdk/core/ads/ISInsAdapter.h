#pragma once

#include "platform/AdMediation.h"
#include "sdk/core/ads/iAd.h"

namespace Quobin::SDK {

class ISInsAdapter : public iInterstitialAd {
 public:
  void Init() override;
  [[nodiscard]] bool IsAvailable() const override;
  [[nodiscard]] bool IsPlaying() const override { return adIsPlaying; }
  /// `onShow` is called in the editor only.
  void Show(std::string scene, std::string game, engine::Action onShow, AdFailed onFail,
            engine::Action onHide) override;

 private:
  void OnShowSucceeded();
  void OnOpened();
  void OnShowFailed(const platform::AdError& error);
  void OnClicked();
  void OnClosed();

  std::string sceneId, gameCode;
  engine::Action OnHideAction;
  AdFailed OnFailAction;
  bool adIsPlaying = false;
};

}  // namespace Quobin::SDK
