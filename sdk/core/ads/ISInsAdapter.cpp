#include "sdk/core/ads/ISInsAdapter.h"

#include "sdk/core/ads/AdSupport.h"
#include "sdk/core/ads/Statistics.h"
#include "sdk/framework/net/HttpProcess.h"

namespace Quobin::SDK {

using namespace engine;

using namespace AdSupport;

constexpr adType kFormat = adType::interstittial;
constexpr const char* kNoInterstitial = "没有插屏广告";

void ISInsAdapter::Init() {
  auto& events = Mediation().interstitial;
  events.ready.Add([] { LogAd("ISInsAdapter->ready"); });
  events.loadFailed.Add([](const platform::AdError& error) { LogAd("ISInsAdapter->load failed:" + error.Text()); });
  events.showSucceeded.Add(WhileAlive(&ISInsAdapter::OnShowSucceeded));
  events.opened.Add(WhileAlive(&ISInsAdapter::OnOpened));
  events.showFailed.Add(WhileAlive(&ISInsAdapter::OnShowFailed));
  events.clicked.Add(WhileAlive(&ISInsAdapter::OnClicked));
  events.closed.Add(WhileAlive(&ISInsAdapter::OnClosed));
}

bool ISInsAdapter::IsAvailable() const { return Mediation().IsInterstitialReady(); }

void ISInsAdapter::Show(std::string scene, std::string game, Action onShow, AdFailed onFail, Action onHide) {
  if (InEditor()) {
    onShow();
    onHide();
    return;
  }
  // An ad that cannot start takes nothing over: the caller of one that is playing still waits for its end.
  if (!IsAvailable()) {
    LogAd(kNoInterstitial);
    onFail(kNoAdsToShow);
    const bool online = HttpProcess::NetAvailable();
    AdEventTracker::Ad_Touch_Off_Inter(scene, 0, online ? kNoInterstitial : kNoNetwork);
    if (online) Mediation().LoadInterstitial();
    return;
  }
  sceneId = std::move(scene);
  gameCode = std::move(game);
  OnFailAction = std::move(onFail);
  OnHideAction = std::move(onHide);
  Mediation().ShowInterstitial();
  AdEventTracker::Ad_Touch_Off_Inter(sceneId, 1);
  showAndroidActivity = OnAndroid();
}

void ISInsAdapter::OnShowSucceeded() {
  adIsPlaying = true;
  playStateBack(true);
}

void ISInsAdapter::OnOpened() {
  adIsPlaying = true;
  AdEventTracker::TrackShowCompleteEvent(sceneId, kFormat);
}

// A caller may show the next ad from its callback, so these two report under copies of the ad's own names.
void ISInsAdapter::OnShowFailed(const platform::AdError& error) {
  const std::string scene = sceneId, game = gameCode;
  showAndroidActivity = false;
  LogAd("ISInsAdapter->show failed:" + error.Text());
  OnFailAction("插屏打开失败");
  AdEventTracker::TrackShowFailEvent(scene, kFormat, error.Text());
  Statistics::SendData(game, kFormat, Statistics::kFailed);
}

void ISInsAdapter::OnClosed() {
  const std::string game = gameCode;
  adIsPlaying = false;
  Guarded(OnHideAction);
  playStateBack(false);
  Mediation().LoadInterstitial();
  Statistics::SendData(game, kFormat, Statistics::kClosed);
}

void ISInsAdapter::OnClicked() {
  AdEventTracker::TrackClickEvent(sceneId, kFormat);
  Statistics::SendData(gameCode, kFormat, Statistics::kClicked);
}

}  // namespace Quobin::SDK
