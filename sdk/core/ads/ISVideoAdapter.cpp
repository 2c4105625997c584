#include "sdk/core/ads/ISVideoAdapter.h"

#include "sdk/core/ads/AdSupport.h"
#include "sdk/core/ads/Statistics.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/framework/net/HttpProcess.h"

namespace Quobin::SDK {

using namespace engine;

using namespace AdSupport;

constexpr adType kFormat = adType::rewardedVideo;
constexpr float kToastSeconds = 2;

void ISVideoAdapter::Init() {
  auto& events = Mediation().video;
  events.availabilityChanged.Add([](bool available) { LogAd(fmt::format("ISVideoAdapter->available:{}", available)); });
  events.started.Add(WhileAlive(&ISVideoAdapter::OnStarted));
  events.opened.Add(WhileAlive(&ISVideoAdapter::OnOpened));
  events.showFailed.Add(WhileAlive(&ISVideoAdapter::OnShowFailed));
  events.clicked.Add(WhileAlive(&ISVideoAdapter::OnClicked));
  events.rewarded.Add(WhileAlive(&ISVideoAdapter::OnRewarded));
  events.closed.Add(WhileAlive(&ISVideoAdapter::OnClosed));
  events.ended.Add([] { LogAd("ISVideoAdapter->ended"); });
}

bool ISVideoAdapter::IsAvailable() const { return Mediation().IsVideoAvailable(); }

void ISVideoAdapter::Show(std::string scene, std::string game, Action onShow, AdFailed onFail, Action onHide,
                          Action onReward) {
  if (InEditor()) {
    onShow();
    onHide();
    onReward();
    return;
  }
  // A video that cannot start takes nothing over: one that is playing still owes its own caller the reward.
  if (!IsAvailable()) {
    LogAd("没有视频广告");
    PhoneInfoWrapper::Toast("Loading video failed,please try again later!", kToastSeconds);
    onFail(kNoAdsToShow);
    AdEventTracker::Ad_Touch_Off_Video(scene, 0, HttpProcess::NetAvailable() ? "没有激励视频" : kNoNetwork);
    return;
  }
  sceneId = std::move(scene);
  gameCode = std::move(game);
  OnShowAction = std::move(onShow);
  OnFailAction = std::move(onFail);
  OnHideAction = std::move(onHide);
  OnRewardAction = std::move(onReward);
  hasReward = hasClosed = false;
  Mediation().ShowVideo();
  AdEventTracker::Ad_Touch_Off_Video(sceneId, 1);
  showAndroidActivity = OnAndroid();
}

void ISVideoAdapter::OnStarted() {
  adIsPlaying = true;
  LogAd("ISVideoAdapter->started");
}

void ISVideoAdapter::OnOpened() {
  adIsPlaying = true;
  AdEventTracker::TrackShowCompleteEvent(sceneId, kFormat);
  OnShowAction();
  playStateBack(true);
}

void ISVideoAdapter::OnClicked() {
  AdEventTracker::TrackClickEvent(sceneId, kFormat);
  Statistics::SendData(gameCode, kFormat, Statistics::kClicked);
}

void ISVideoAdapter::OnRewarded() {
  AdEventTracker::TrackRewardEvent(sceneId, kFormat);
  hasReward = true;
  TakeDueReward()();
}

// A caller may show the next video from its callback, so these two work on copies of what belongs to this one.
void ISVideoAdapter::OnShowFailed(const platform::AdError& error) {
  const std::string scene = sceneId, game = gameCode;
  showAndroidActivity = false;
  OnFailAction("激励视频打开失败");
  AdEventTracker::TrackShowFailEvent(scene, kFormat, error.Text());
  Statistics::SendData(game, kFormat, Statistics::kFailed);
}

void ISVideoAdapter::OnClosed() {
  const std::string game = gameCode;
  adIsPlaying = false;
  hasClosed = true;
  const Action pay = TakeDueReward();
  Guarded(OnHideAction);
  Guarded(pay);
  playStateBack(false);
  Statistics::SendData(game, kFormat, Statistics::kClosed);
}

Action ISVideoAdapter::TakeDueReward() { return hasReward && hasClosed ? std::exchange(OnRewardAction, {}) : Action(); }

}  // namespace Quobin::SDK
