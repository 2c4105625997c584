#pragma once

#include "platform/AdMediation.h"
#include "sdk/core/ads/iAd.h"

namespace Quobin::SDK {

class ISBannerAdapter : public iBannerAds {
 public:
  void Init() override;
  [[nodiscard]] bool IsAvailable() const override { return true; }
  [[nodiscard]] bool IsPlaying() const override { return showIntent; }
  void Show(std::string scene, std::string game, engine::Action onShow, AdFailed onFail,
            engine::Action onHide) override;
  /// Calls the last `Show`'s hide callback, each time.
  void Hide() override;
  void Destroy() override;

 private:
  void Load();
  void OnLoaded();
  void OnLoadFailed(const platform::AdError& error);
  void AnnounceShown();

  std::string sceneId;
  engine::Action OnHideAction;
  bool created = false, showIntent = false, isLoading = false;
};

}  // namespace Quobin::SDK
