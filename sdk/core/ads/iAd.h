#pragma once

#include <string>
#include <utility>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

using AdFailed = engine::Callback<const std::string&>;

/// What an interstitial or a video fails with when none is loaded.
inline constexpr const char* kNoAdsToShow = "No ads to show.";

/// One ad format of a mediation service. An adapter keeps the callbacks of its last `Show` only.
class iAd : public engine::Object {
 public:
  /// Subscribes to the service's events.
  virtual void Init() = 0;
  [[nodiscard]] virtual bool IsAvailable() const = 0;
  [[nodiscard]] virtual bool IsPlaying() const = 0;
  /// Replaces the one listener, which hears true when an ad starts playing and false when it ends.
  void AddStateListener(engine::Callback<bool> action) { playStateBack = std::move(action); }
  /// True once after ads were started on a screen of their own.
  bool IsBackFromAndroidActivity() { return std::exchange(showAndroidActivity, false); }

 protected:
  engine::Callback<bool> playStateBack;
  bool showAndroidActivity = false;
};

class iInterstitialAd : public iAd {
 public:
  void Show(std::string sceneId, engine::Action onShow, AdFailed onFail, engine::Action onHide) {
    Show(std::move(sceneId), "", std::move(onShow), std::move(onFail), std::move(onHide));
  }
  virtual void Show(std::string sceneId, std::string gameCode, engine::Action onShow, AdFailed onFail,
                    engine::Action onHide) = 0;
};

class iRewarVideoAd : public iAd {
 public:
  void Show(std::string sceneId, engine::Action onShow, AdFailed onFail, engine::Action onHide,
            engine::Action onReward) {
    Show(std::move(sceneId), "", std::move(onShow), std::move(onFail), std::move(onHide), std::move(onReward));
  }
  /// `onReward` comes once, when the video has both closed and been rewarded.
  virtual void Show(std::string sceneId, std::string gameCode, engine::Action onShow, AdFailed onFail,
                    engine::Action onHide, engine::Action onReward) = 0;
};

class iBannerAds : public iAd {
 public:
  void Show(std::string sceneId, engine::Action onShow, AdFailed onFail, engine::Action onHide) {
    Show(std::move(sceneId), "", std::move(onShow), std::move(onFail), std::move(onHide));
  }
  virtual void Show(std::string sceneId, std::string gameCode, engine::Action onShow, AdFailed onFail,
                    engine::Action onHide) = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Quobin::SDK
