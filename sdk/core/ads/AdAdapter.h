#pragma once

#include <memory>
#include <string>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

class IDataSource;

/// The one entry for showing ads. It paces nothing. Without adapters, as before `Init`, a video or an interstitial
/// fails and every query is false. A callback may be called before the call returns.
class AdAdapter {
 public:
  using Failed = engine::Callback<const std::string&>;

  static void Init();

  /// Plays a video under the source's placement, or its doubling placement while it `IsDoubled`. Once the video has
  /// closed and its reward is earned: `succeed`, then `reward`, and `IsDoubled` is cleared. `failed` when none can be
  /// shown. `unrewarded` when it closed and no reward came within a second; one that comes later still pays, once.
  static void ShowVideo(std::shared_ptr<IDataSource> dataSource, engine::Action succeed, Failed failed = {},
                        engine::Action reward = {}, engine::Action unrewarded = {});
  /// `succeed` when it has closed.
  static void ShowInterstitial(const std::shared_ptr<IDataSource>& dataSource, engine::Action succeed = {},
                               Failed failed = {});
  /// `dataSource` may be null. `successed` each time the banner is hidden; `failed` when offline.
  static void ShowBanner(const std::shared_ptr<IDataSource>& dataSource, engine::Action successed = {},
                         Failed failed = {});
  static void HideBanner();
  static void DestroyBanner();

  /// The raw forms: the callbacks go to the adapter as they are, and no game code with them.
  static void ShowInterstitial(const std::shared_ptr<IDataSource>& dataSource, engine::Action onShow, Failed onFail,
                               engine::Action onClose);
  static void ShowRewardedVideo(const std::shared_ptr<IDataSource>& dataSource, engine::Action onShow, Failed onFail,
                                engine::Action onClose, engine::Action onReward);

  /// Whether a full-screen ad is playing.
  [[nodiscard]] static bool GetAdsPlayingState();
  [[nodiscard]] static bool IsRewardedVideoAvailable();
  [[nodiscard]] static bool IsInterstitialReady();
  /// Whether the banner is meant to be visible.
  [[nodiscard]] static bool bannerPlaying();

  /// Each sets the one listener, which hears true when an ad starts and false when it ends. An empty one removes it.
  static void RegistBannerState(engine::Callback<bool> act);
  static void RegistAdsEvent(engine::Callback<bool> changed);

  /// Whether the app is coming back from an ad's own screen. Asking clears the answer.
  static bool CheckBackFromAndroidActivity();
};

}  // namespace Quobin::SDK
