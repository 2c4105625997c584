/*
 * Gathers the steps that reward rounds share: naming events, checking for windows in the way,
 * reporting a refusal and tying the banner to a round. An ordinary round removes its banner
 * through the delegate's destroy callback, while a lasting window gets a wrapped delegate that
 * removes it on a real dismissal. Event names are written into the data source, so they have to be
 * set before the dialogs track anything.
 */
#include "sdk/games/shared/RoundRules.h"

#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK::RoundRules {

using namespace engine;

namespace {

// A bound method, unlike a lambda, is listed once by a delegate that serves several rounds.
struct BannerRemover : Object {
  void Remove() { QBBannerWrapper::RemoveBanner(); }
};

}  // namespace

// The family "foam" gives `foam_palyableui_adclick`, for example. `settleui_uidisplay` is set here
// and not in `NameSettleEvents`: a single offer, which calls only the latter, tracks that event
// itself in `OfferView::HandOver`.
void NameBoxEvents(IDataSource& dataSource, std::string_view family) {
  dataSource.ui_uidisplay = fmt::format("{}_palyableui_uidisplay", family);
  dataSource.ui_adclick = fmt::format("{}_palyableui_adclick", family);
  dataSource.ui_nothanksclick = fmt::format("{}_palyableui_nothanksclick", family);
  dataSource.ui_complete = fmt::format("{}_palyableui_complete", family);
  dataSource.settleui_uidisplay = fmt::format("{}_settleui_uidisplay", family);
  NameSettleEvents(dataSource, family);
}

void NameSettleEvents(IDataSource& dataSource, std::string_view family) {
  dataSource.settleui_close = fmt::format("{}_settleui_uiclose", family);
  dataSource.ui_double_click = fmt::format("{}_settleui_double_click", family);
  dataSource.ui_double_complete = fmt::format("{}_settleui_double_complete", family);
  dataSource.ui_double_uidisplay = fmt::format("{}_settleui_double_uidisplay", family);
}

bool HasConflict(std::string_view controller, ColorType channel, std::string_view ownView) {
  std::vector<std::string> views{"BoxGameView", "BoxSettleView", "OfflineGameView"};
  // An empty name means the caller has no window of its own to add, so just the three shared ones
  // are checked.
  if (!ownView.empty()) views.emplace_back(ownView);
  const auto open = BaseView::CheckView(views);
  if (!open.empty()) QBDebug::LogFormat("{}->冲突界面:{}", channel, controller, SDKMiniJson::Serialize(open));
  return !open.empty();
}

void TrackAndRefuse(std::string_view touchOff, const ViewDelegarePtr& viewImp, ResultType result,
                    std::string_view reason) {
  AppsFlyerEventTracker::Track(touchOff, {"result", 0, "reason", reason});
  viewImp->OnFailed(result);
}

void ShowBannerUntilDestroyed(const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp) {
  AdAdapter::ShowBanner(dataSource);
  // Without a delegate the banner still shows, but no removal is registered here.
  if (viewImp) viewImp->RegistDestroyBack(Single<BannerRemover>().WhileAlive(&BannerRemover::Remove));
}

ViewDelegarePtr WrapLastingWindow(const ViewDelegarePtr& viewImp) {
  const auto closed = [](DismissReason reason) {
    // Other reasons leave the banner up, because the window stays open for its next round.
    if (reason == DismissReason::UserClose || reason == DismissReason::DeveloperClose) QBBannerWrapper::RemoveBanner();
  };
  return View_ViewImp::Wrap(viewImp, closed, View_ViewImp::PassOn::Dismissals);
}

}  // namespace Quobin::SDK::RoundRules
