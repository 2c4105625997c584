#include "sdk/core/ads/ISBannerAdapter.h"

#include "sdk/core/ads/AdEventTracker.h"
#include "sdk/core/ads/AdSupport.h"
#include "sdk/framework/net/HttpProcess.h"

namespace Quobin::SDK {

using namespace engine;

using namespace AdSupport;

void ISBannerAdapter::Init() {
  auto& events = Mediation().banner;
  events.loaded.Add(WhileAlive(&ISBannerAdapter::OnLoaded));
  events.loadFailed.Add(WhileAlive(&ISBannerAdapter::OnLoadFailed));
  events.clicked.Add(WhileAlive([this] { AdEventTracker::TrackClickEvent(sceneId, adType::banner); }));
  events.leftApplication.Add([] { LogAd("ISBannerAdapter->left application"); });
  events.screenPresented.Add([] { LogAd("ISBannerAdapter->screen presented"); });
  events.screenDismissed.Add([] { LogAd("ISBannerAdapter->screen dismissed"); });
}

void ISBannerAdapter::Show(std::string scene, std::string, Action onShow, AdFailed onFail, Action onHide) {
  sceneId = std::move(scene);
  OnHideAction = onHide;
  if (InEditor()) {
    onShow();
    onHide();
    return;
  }
  if (!HttpProcess::NetAvailable()) {
    AdEventTracker::Ad_Touch_Off_Banner(sceneId, 0, kNoNetwork);
    onFail("network error");
    return;
  }
  showIntent = true;
  if (created) {
    Mediation().DisplayBanner();
    AnnounceShown();
  } else {
    Load();
  }
  AdEventTracker::Ad_Touch_Off_Banner(sceneId, 1);
  onShow();
}

void ISBannerAdapter::Hide() {
  if (created) Mediation().HideBanner();
  showIntent = false;
  OnHideAction();
  LogAd("ISBannerAdapter->广告隐藏成功");
}

void ISBannerAdapter::Destroy() {
  if (InEditor()) return;
  if (!created) return LogAd("ISBannerAdapter->删除失败，广告未展示");
  Mediation().DestroyBanner();
  created = showIntent = false;
  LogAd("ISBannerAdapter->广告删除成功");
}

void ISBannerAdapter::Load() {
  if (std::exchange(isLoading, true)) return;
  Mediation().LoadBanner();
  LogAd("ISBannerAdapter->加载Banner广告");
}

void ISBannerAdapter::OnLoaded() {
  isLoading = false;
  created = true;
  LogAd("ISBannerAdapter->Banner广告加载成功");
  showIntent ? AnnounceShown() : Hide();
}

void ISBannerAdapter::OnLoadFailed(const platform::AdError& error) {
  isLoading = false;
  playStateBack(false);
  AdEventTracker::TrackShowFailEvent(sceneId, adType::banner, "加载失败");
  LogAd("ISBannerAdapter->Banner广告加载失败:" + error.Text());
}

void ISBannerAdapter::AnnounceShown() {
  AdEventTracker::TrackShowCompleteEvent(sceneId, adType::banner);
  playStateBack(true);
}

}  // namespace Quobin::SDK
