// The facade's services. A feature's entrances are in a file of their own.

#include "sdk/core/facade/QBSDK.h"

#include <cmath>

#include "engine/scene/Canvas.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/device/IOSPhoneInfo.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/facade/QBLib.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/core/server/Ledger.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/core/tracking/AppsFlyerAdapter.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/framework/Framework.h"
#include "sdk/framework/config/QBDebugColorConfig.h"
#include "sdk/framework/config/SDKConfigSetting.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;
namespace {

using ::Quobin::QBAudio;
using ::Quobin::WMDebug;

}  // namespace

void ShowToast(const std::string& content, float duration) { QBLib::Instance().ShowToastView(content, duration); }

bool IsOrganic() { return QBLib::Instance().IsOrganic(); }

void Quobin::Init(Callback<const LoginBackData&> act) {
  const bool isDebug = QBDebugColorConfig::Instance().isDebug;
  // Logging is set up before the login starts, so that the login's own lines already follow it.
  WMDebug::EnableLog() = isDebug;
  // Only the debug lines go; what is wrong is shown in every build.
  Log::Inst().SetFilter(isDebug ? LogType::Log : LogType::Warning);
  SDKLogin::Inst().DoInit(SDKConfigSetting::Instance().afDevKey, std::move(act));
  // Runs as soon as `DoInit` returns; it does not wait for `act`.
  AdAdapter::Init();
}

bool Quobin::Identy() { return LoginUserInfo::Identity(); }

void Quobin::SetAccountChangeBack(Callback<double, double> act) {
  // The event carries no sums: the balances are read when it arrives, coins first and then cash.
  // Whoever sends it must therefore have stored the new balances before, or the host is told the
  // old ones.
  SDKBus::Listen<SDKBus::AccountChange>([act = std::move(act)] { act(LoginUserInfo::Coins(), LoginUserInfo::Cash()); });
}

// For a caller that has its own data source, which goes straight to the adapter. The overload
// below takes a scene id, from which `QBImp` builds the source.
void Ads::ShowVideo(const DataSourcePtr& dataSource, Action succeed, Callback<const std::string&> failed, Action reward,
                    Action unrewarded) {
  AdAdapter::ShowVideo(dataSource, std::move(succeed), std::move(failed), std::move(reward), std::move(unrewarded));
}

void Ads::ShowVideo(const std::string& adSceneId, Action succeed, Callback<const std::string&> failed, Action reward,
                    Action unrewarded) {
  QBLib::Instance().ShowVideo(adSceneId, std::move(succeed), std::move(failed), std::move(reward),
                              std::move(unrewarded));
}

void Ads::LoadInterstitial(const Action& /*succeed*/, const Action& failed) { failed(); }

void Ads::ShowInterstitial(const DataSourcePtr& dataSource, Action succeed, Callback<const std::string&> failed) {
  AdAdapter::ShowInterstitial(dataSource, std::move(succeed), std::move(failed));
}

void Ads::ShowInterstitial(const std::string& adSceneId, Action succeed, Callback<const std::string&> failed) {
  QBLib::Instance().ShowInterstitial(adSceneId, std::move(succeed), std::move(failed));
}

void Ads::AdsStatusChange(Callback<bool> changed) { AdAdapter::RegistAdsEvent(std::move(changed)); }

bool Ads::GetAdsPlayingState() { return AdAdapter::GetAdsPlayingState(); }

bool Ads::GetVideoIfReady() { return QBLib::Instance().IsVideoAvailable(); }

bool Ads::GetInterstitialIfReady() { return QBLib::Instance().IsInterstitialAvailable(); }

void Audio::Mude() { QBAudio::Ins().Mute(); }

void Audio::UnMute() { QBAudio::Ins().UnMute(); }

void EventTrack::TrackEvent(const std::string& eventName) {
  // An event without parameters is passed as an unset optional, which is distinct from an empty
  // map.
  AppsFlyerEventTracker::Track(eventName, std::optional<StringMap>());
}

void EventTrack::TrackEvent(const std::string& eventName, const StringMap& eventMap) {
  AppsFlyerEventTracker::Track(eventName, eventMap);
}

// Calls `AppsFlyerAdapter` directly, past the `AppsFlyerEventTracker` that `TrackEvent` goes
// through.
void EventTrack::AppsFlyerTack(const std::string& eventName) { AppsFlyerAdapter::Track(eventName); }

void EventTrack::AppsFlyerTack(const std::string& eventName, const StringMap& eventMap) {
  AppsFlyerAdapter::Track(eventName, eventMap);
}

void Customer::Send(const std::string& title, const std::string& content, const std::vector<std::string>& ml) {
  PhoneInfoWrapper::sendMail(SDKConfigSetting::Instance().customerMail, title, content, ml);
}

void Prop::RegisterAward(Callback<int, int> Reawrd) {
  // The id comes first and the amount second. Both reach the host as plain `int`, so a handler
  // that takes them the other way round still compiles.
  SDKBus::Listen<SDKBus::LUCKY_SLOT>(
      [award = std::move(Reawrd)](const SDKBus::LUCKY_SLOT& prop) { award(prop.id.value, prop.amount.value); });
}

// The ledger has a single `handOver`, so a second registration replaces the first.
void Prop::RegisterPurchase(Callback<const std::string&, int, int> handOver) {
  Server::Ledger::Inst().handOver = std::move(handOver);
}

void Social::Share(const std::string& title, const std::string& content, const std::string& imagePath,
                   QBComplete completeDelegate) {
  QBLib::Instance().Share(title, content, imagePath, std::move(completeDelegate));
}

void Social::Invite(const std::string& title, const std::string& content, QBComplete completeDelegate) {
  // Sharing has to wait for the link, which may arrive after this function has returned. The
  // lambda therefore captures by value, which copies the texts behind the reference parameters
  // too; capturing by reference could leave them dangling.
  QBLib::Instance().AppsFlyerFetchDefautInviteLink([=](const std::string& link) {
    if (link.empty()) {
      // Without a link no share sheet is opened, and the host gets false with an empty text.
      completeDelegate(false, {});
    } else {
      // The link goes on a line of its own below the content: "Join me" becomes "Join me", a line
      // break and the link. No image is shared.
      Share(title, content + "\n" + link, {}, completeDelegate);
    }
  });
}

void View::SetTopView(Node& view, ViewLayer layer) {
  auto* canvas = view.Get<Canvas>();
  // A node without a `Canvas` is left untouched: neither its order nor its parent changes.
  if (!canvas) return;
  canvas->order = GetTopView(layer);
  view.SetParent(&Global::UIRoot());
}

int View::GetTopView(ViewLayer layer) { return BaseView::GetTopLayer(layer); }

void LocalPush::Init(Callback<const std::string&> OnNotificationDelegate) {
  IOSPhoneInfo::Inst().InitLocalPush(std::move(OnNotificationDelegate));
}

void LocalPush::Add(const std::string& identifier, const std::string& title, const std::string& content, int delay) {
  IOSPhoneInfo::AddLocalPush(identifier, title, content, delay);
}

void LocalPush::RemoveAllPending() { IOSPhoneInfo::RemoveAllPendingNotificationRequests(); }

void LocalPush::ClearBadgeNumber() { IOSPhoneInfo::ClearBadgeNumber(); }

// The calls of this `GameNet` answer with the host records of `QBLib`, while those of
// `QB::GameNet` answer with the response types of `QBNetLib`.
void GameNet::FetchGameConfig(const std::string& bizCodes, QBFetchConfigComplete completeAction) {
  QBLib::Instance().FetchGameConfig(bizCodes, std::move(completeAction));
}

void GameNet::Fetch(const std::string& gameCode, QBFetchGameComplete fetchGameComplete) {
  QBLib::Instance().FetchGame(gameCode, std::move(fetchGameComplete));
}

void GameNet::Settle(const std::string& gameCode, QBSettleGameComplete settleGameComplete,
                     const std::optional<StringMap>& extendDict) {
  QBLib::Instance().SettleGame(gameCode, std::move(settleGameComplete), extendDict);
}

void GameNet::Double(const std::string& gameCode, QBSettleGameComplete settleGameComplete) {
  QBLib::Instance().DoubleGame(gameCode, std::move(settleGameComplete));
}

// Takes no extra values, unlike `Settle`, and ends the round through `ServerNet::EndGame` instead
// of `DoSettle`.
void GameNet::CustomzieSettle(const std::string& gameCode, QBCustomSettleGameComplete settleGameComplete) {
  QBLib::Instance().CustomSettleGame(gameCode, std::move(settleGameComplete));
}

void InviteTask::StatTask(const std::string& taskId) { QBLib::Instance().ReportInviteTask(taskId); }

void Withdraw::AccountPay(const std::string& currency, float value, Callback<bool> act, int propId, int propAmount) {
  const auto back = [act = std::move(act)](const AccountPayResponse& res) {
    // A reply without a total leaves the stored account as it is. The test is on the total and not
    // on success, so a total that comes with a failed reply is stored too.
    if (!res.data.total.empty()) {
      // The order matters: the balance is stored, then the change is announced, and `act` runs
      // last, so both listeners and the caller read the new balance.
      LoginUserInfo::SetAccount(LoginUserInfo::getCurrency(res.data.currency), res.data.total);
      LoginUserInfo::NoticeAccountChange();
    }
    act(res.Succeeded());
  };
  // The sign of `value` does not matter: 5 and -5 both send -5, so this call cannot add to an
  // account. `back` is const and is therefore copied into both callback places, so neither is left
  // with an emptied `act`, and both handle a reply alike.
  ServerNet::Inst().AccountPay({.currency = currency, .total = -std::abs(value)}, back, propId, propAmount, back);
}

void QelmNet::FetchMicroTXHistory(int type, QBFetchMicroTXHistoryComplete complete) {
  // Covers cash withdrawals only, since `QBImp` fixes the asset type; `type` narrows them to one
  // kind.
  QBLib::Instance().FetchSmallWithdrawHistory(type, std::move(complete));
}

}  // namespace QBSDK
