#include "sdk/core/ads/AdAdapter.h"

#include "engine/core/Log.h"
#include "sdk/core/ads/AdSupport.h"
#include "sdk/core/ads/ISBannerAdapter.h"
#include "sdk/core/ads/ISInsAdapter.h"
#include "sdk/core/ads/ISVideoAdapter.h"
#include "sdk/core/facade/DataSource.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/framework/config/SDKConfigSetting.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

using namespace AdSupport;

/// How long after a video has closed its reward is still expected.
constexpr double kRewardGraceSeconds = 1;

/// Either all three exist, or none.
struct Adapters {
  std::unique_ptr<iInterstitialAd> interstitial;
  std::unique_ptr<iRewarVideoAd> rewardVideo;
  std::unique_ptr<iBannerAds> banner;
  /// The listener for full-screen ads, kept for adapters that are made later.
  Callback<bool> changedAction;
};

Adapters& Ads() { return Single<Adapters>(); }
bool HasAdapters() { return Ads().banner != nullptr; }

std::string VideoPlacement(const IDataSource& source) {
  return source.IsDoubled ? source.GetDoubleVideoID() : source.GetVideoID();
}

void StartMediation(const std::string& appKey) {
  LogAd("AdAdapter->Init");
  platform::AdMediation& mediation = Mediation();
  mediation.UseClientSideCallbacks();
  mediation.ValidateIntegration();
  mediation.impression.Add([](const std::string& record) {
    AppsFlyerEventTracker::TrackEvent(eventGameTrack::is_arm_info, {"event_info", record});
  });
  mediation.Init(appKey);
  mediation.LoadInterstitial();
}

/// A host may call without a data source; it hears of it in the log and through its failure callback.
bool LacksSource(const std::shared_ptr<IDataSource>& dataSource, std::string_view call,
                 const AdAdapter::Failed& failed) {
  if (dataSource) return false;
  Log::Error("AdAdapter->{}: no data source was given, so no ad is shown", call);
  failed(kNoAdsToShow);
  return true;
}

template <class Adapter>
std::unique_ptr<Adapter> Started() {
  auto adapter = std::make_unique<Adapter>();
  adapter->Init();
  return adapter;
}

}  // namespace

void AdAdapter::Init() {
  const SDKConfigSetting& config = SDKConfigSetting::Instance();
  if (HasAdapters() || config.monetizationType != MonetizationType::IronSource) return;
  if (!InEditor()) StartMediation(config.ironSourceAppKey);
  Ads().interstitial = Started<ISInsAdapter>();
  Ads().rewardVideo = Started<ISVideoAdapter>();
  Ads().banner = Started<ISBannerAdapter>();
  RegistAdsEvent(Ads().changedAction);
}

void AdAdapter::ShowVideo(std::shared_ptr<IDataSource> dataSource, Action succeed, Failed failed, Action reward,
                          Action unrewarded) {
  if (LacksSource(dataSource, "ShowVideo", failed)) return;
  if (!HasAdapters()) return failed(kNoAdsToShow);
  const auto paid = std::make_shared<bool>(false);
  const auto onHide = [paid, unrewarded] {
    AfterRealTime(kRewardGraceSeconds, [paid, unrewarded] {
      if (!*paid) unrewarded();
    });
  };
  const auto onReward = [paid, dataSource, succeed, reward] {
    *paid = true;
    succeed();
    reward();
    dataSource->IsDoubled = false;
  };
  Ads().rewardVideo->Show(VideoPlacement(*dataSource), dataSource->GetGameCode(), {}, std::move(failed), onHide,
                          onReward);
}

void AdAdapter::ShowInterstitial(const std::shared_ptr<IDataSource>& dataSource, Action succeed, Failed failed) {
  if (LacksSource(dataSource, "ShowInterstitial", failed)) return;
  if (!HasAdapters()) return failed(kNoAdsToShow);
  Ads().interstitial->Show(dataSource->GetInsID(), dataSource->GetGameCode(), {}, std::move(failed),
                           std::move(succeed));
}

void AdAdapter::ShowInterstitial(const std::shared_ptr<IDataSource>& dataSource, Action onShow, Failed onFail,
                                 Action onClose) {
  if (LacksSource(dataSource, "ShowInterstitial", onFail)) return;
  if (!HasAdapters()) return onFail(kNoAdsToShow);
  Ads().interstitial->Show(dataSource->GetInsID(), std::move(onShow), std::move(onFail), std::move(onClose));
}

void AdAdapter::ShowRewardedVideo(const std::shared_ptr<IDataSource>& dataSource, Action onShow, Failed onFail,
                                  Action onClose, Action onReward) {
  if (LacksSource(dataSource, "ShowRewardedVideo", onFail)) return;
  if (!HasAdapters()) return onFail(kNoAdsToShow);
  Ads().rewardVideo->Show(VideoPlacement(*dataSource), std::move(onShow), std::move(onFail), std::move(onClose),
                          std::move(onReward));
}

void AdAdapter::ShowBanner(const std::shared_ptr<IDataSource>& dataSource, Action successed, Failed failed) {
  LogAd("AdAdapter->ShowBanner");
  if (!HasAdapters()) return;
  Ads().banner->Show(dataSource ? dataSource->GetBannerID() : "", dataSource ? dataSource->GetGameCode() : "", {},
                     std::move(failed), std::move(successed));
}

void AdAdapter::HideBanner() {
  LogAd("AdAdapter->HideBanner");
  if (HasAdapters()) Ads().banner->Hide();
}

void AdAdapter::DestroyBanner() {
  LogAd("AdAdapter->DestroyBanner");
  if (HasAdapters()) Ads().banner->Destroy();
}

bool AdAdapter::GetAdsPlayingState() {
  return HasAdapters() && (Ads().interstitial->IsPlaying() || Ads().rewardVideo->IsPlaying());
}
bool AdAdapter::IsRewardedVideoAvailable() { return HasAdapters() && Ads().rewardVideo->IsAvailable(); }
bool AdAdapter::IsInterstitialReady() { return HasAdapters() && Ads().interstitial->IsAvailable(); }
bool AdAdapter::bannerPlaying() { return HasAdapters() && Ads().banner->IsPlaying(); }

void AdAdapter::RegistBannerState(Callback<bool> act) {
  if (HasAdapters()) Ads().banner->AddStateListener(std::move(act));
}

void AdAdapter::RegistAdsEvent(Callback<bool> changed) {
  Ads().changedAction = changed;
  if (!HasAdapters()) return;
  Ads().interstitial->AddStateListener(changed);
  Ads().rewardVideo->AddStateListener(std::move(changed));
}

bool AdAdapter::CheckBackFromAndroidActivity() {
  return HasAdapters() &&
         (Ads().interstitial->IsBackFromAndroidActivity() || Ads().rewardVideo->IsBackFromAndroidActivity());
}

}  // namespace Quobin::SDK
