/*
 * Stands between the game and the SDK: it forwards calls, turns the SDK's answers into the game's
 * own types, and keeps what must outlive a call in one shared BridgeState. InitSDK closes the
 * entrances, registers for balances and logs in; only a successful login there opens entrances and
 * fetches milestones. Ad changes go on to the listeners that were added. A pass box is settled
 * first and doubled second, since the doubling reuses the award that the settling stored.
 */
#include "puzzle/sdkbridge/SDKMgr.h"

#include <algorithm>
#include <array>

#include "engine/storage/Preferences.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/ztbase/EventSys.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/QBEntrance.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/view/BaseView.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

using Quobin::SDK::QBGameSettleData;

constexpr float kToastSeconds = 2;
// Matched in full and by case. The size must follow the list, since a slot left over would hold an
// empty name and make that harmless.
constexpr std::array<std::string_view, 7> kHarmlessSDKViews{"GameLoadingUI", "GameToastView", "BubbleGameView",
                                                            "FloatGameView", "CommentView",   "QBFragmentBubbleView",
                                                            "QBRecruitView"};

struct BridgeState {
  bool success = false;
  std::optional<LoginBackData> userInfo;
  std::map<SDKEntranceType, bool> entranceAvailable;
  /// The SDK takes one listener for ads; the game has several.
  Signal<bool> adListeners;
  /// Of the last pass box that was settled, for its doubling.
  QBGameAward award;
  double coins = 0, cash = 0;
  std::shared_ptr<const AchievementConfig> milestones;
};

BridgeState& State() { return Single<BridgeState>(); }

// Entrances are matched by name, so the two enums may be ordered differently, but each SDK
// entrance needs a namesake in SDKEntranceType.
void CopyGate(const QBEntrance::Table& gate) {
  for (int value = 0; value < QBEntrance::kEntranceCount; ++value) {
    const auto entrance = static_cast<QBEntrance::EntranceType>(value);
    State().entranceAvailable[ParseEnum<SDKEntranceType>(EnumName(entrance)).value()] = gate[entrance];
  }
}

void FetchMilestones() {
  if (!SDKMgr::IsAvailable(SDKEntranceType::ScoreArchivement)) return;
  SDKMgr::ScoreArchive([](const AchievementConfig& config) {
    // A fresh object each time, so whoever holds the earlier milestones keeps them unchanged.
    State().milestones = std::make_shared<AchievementConfig>(config);
    if (!config.arry.empty()) EventSys::Ins().TriggerEvent(EventConfig::ScoreArchive);
  });
}

void CreditIfProp(const QBGameAward& award) {
  if (award.zichanleixing == kPropAward) {
    SDKBus::Send(SDKBus::LUCKY_SLOT{.id = SDKBus::PropId(award.id), .amount = SDKBus::PropAmount(award.total)});
  }
}

}  // namespace

void SDKMgr::InitSDK(d_InitSDKCallback callback) {
  // Closes the entrances, so that IsAvailable answers false until a login succeeds.
  InitData();
  QBSDK::Quobin::SetAccountChangeBack([](double coins, double cash) {
    State().coins = coins;
    State().cash = cash;
  });
  QBSDK::Quobin::Init([callback](const LoginBackData& answer) {
    Success() = answer.code == LoginBackData::kSuccess;
    if (Success()) {
      UserInfo() = answer;
      InitAvailable(&FetchMilestones);
    }
    callback(Success());
  });
  QBSDK::Ads::AdsStatusChange([](bool show) { State().adListeners(show); });
}

void SDKMgr::InitData() { CopyGate(QBEntrance::Table(false)); }

void SDKMgr::InitAvailable(const Action& callback) {
  CopyGate(QBEntrance::Available());
  // Listeners to this event may ask IsAvailable, so the gate is copied before it.
  EventSys::Ins().TriggerEvent(EventConfig::Stimulate);
  callback();
}

bool& SDKMgr::Success() { return State().success; }
std::optional<LoginBackData>& SDKMgr::UserInfo() { return State().userInfo; }
std::map<SDKEntranceType, bool>& SDKMgr::EntranceAvailable() { return State().entranceAvailable; }

bool SDKMgr::IsAvailable(SDKEntranceType type) {
  // A lookup by find adds no entry, and an entrance not in the map counts as closed.
  const auto found = EntranceAvailable().find(type);
  return found != EntranceAvailable().end() && found->second;
}

void SDKMgr::AddAssetsChangeListener(d_AssetsChangeCallback callback) {
  // One change of the account makes two calls, cash first, even if only one amount moved.
  QBSDK::Quobin::SetAccountChangeBack([callback](double coins, double cash) {
    callback(eSDKAssetsType::Cash, cash);
    callback(eSDKAssetsType::Gold, coins);
  });
}

double SDKMgr::Balance(eSDKAssetsType type) {
  if (type == eSDKAssetsType::Gold) return State().coins;
  return type == eSDKAssetsType::Cash ? State().cash : 0;
}

std::shared_ptr<const AchievementConfig>& SDKMgr::Milestones() { return State().milestones; }

bool SDKMgr::IsHarmlessSDKView(std::string_view name) {
  return std::ranges::find(kHarmlessSDKViews, name) != kHarmlessSDKViews.end();
}

// The first test that applies decides. GameToastView with no pop-up lets time run; a name on no
// list holds it. BubbleGameView is on the harmless list too, but its own test returns before the
// list is asked.
bool SDKMgr::HoldsLevelTime(std::string_view sdkView, const Node* view) {
  // However harmless a view is, a pop-up of its own covers the board.
  const auto* sdkViewOnNode = view ? view->Get<Quobin::SDK::View::BaseView>() : nullptr;
  if (sdkViewOnNode && sdkViewOnNode->ShowsPopUp()) return true;
  // The bubble explains itself the first time, and that must be read in peace.
  if (sdkView == "BubbleGameView") return Preferences::Inst().GetInt("GameBubblePlayFirst") == 0;
  // Closing this one only hides it.
  if (sdkView == "QBRecruitDetailView") return Quobin::SDK::BaseView::CheckView(sdkView);
  return !IsHarmlessSDKView(sdkView);
}

void SDKMgr::AddPropsChangeListener(d_PropsChangeListener callback) { QBSDK::Prop::RegisterAward(std::move(callback)); }

void SDKMgr::AddPurchaseListener(Callback<const std::string&, int, int> callback) {
  QBSDK::Prop::RegisterPurchase(std::move(callback));
}

void SDKMgr::AddAdListener(d_AdListener callback) { State().adListeners.Add(std::move(callback)); }

void SDKMgr::RewardVideo(const std::string& id, d_RewardVideoCallback callback, Action unrewarded) {
  using enum eSDKRewardVideoResult;
  // The inner lambda copies callback, because the SDK may call it after this function has
  // returned; the outer one can use a reference, as it is gone by then.
  const auto report = [&callback](eSDKRewardVideoResult result) { return [callback, result] { callback(result); }; };
  QBSDK::Ads::ShowVideo(id, report(Succeed), report(Fail), report(Reward), std::move(unrewarded));
}

void SDKMgr::Interstitial(const std::string& id, d_InterstitialCallback callback) {
  QBSDK::Ads::ShowInterstitial(
      id, [callback] { callback(eSDKInterstitialResult::Hide, {}); },
      [callback](const std::string& reason) { callback(eSDKInterstitialResult::Fail, reason); });
}

bool SDKMgr::HasRewardedVideo() { return QBSDK::Ads::GetVideoIfReady(); }

void SDKMgr::Track(const std::string& name) { QBSDK::EventTrack::TrackEvent(name); }
void SDKMgr::Track(const std::string& name, const StringMap& dic) { QBSDK::EventTrack::TrackEvent(name, dic); }

void SDKMgr::ShowToast(const std::string& toast) { QBSDK::ShowToast(toast, kToastSeconds); }

void SDKMgr::CustomerSend(const std::string& title, const std::string& content, const std::vector<std::string>& ml) {
  QBSDK::Customer::Send(title, content, ml);
}

void SDKMgr::FetchGameConfig(const std::string& bizCodes,
                             Callback<bool, const std::vector<QBRemoteConfig>&> completeAction) {
  QBSDK::GameNet::FetchGameConfig(bizCodes, std::move(completeAction));
}

void SDKMgr::AccountPay(const std::string& eCurrencyType, float value, Callback<bool> act, int propId, int propAmount) {
  QBSDK::Withdraw::AccountPay(eCurrencyType, value, std::move(act), propId, propAmount);
}

void SDKMgr::SettlePassBox(OnPassSettleComplete onSettlePassComplete) {
  QBSDK::GameNet::Settle(GAME_CODE, [onSettlePassComplete](bool success, const std::string&, const std::string&,
                                                           const QBGameSettleData& data) {
    // No reward counts as a failure, and front must not be called on an empty list.
    if (!success || data.rewards.empty()) return onSettlePassComplete(false, 0, nullptr);
    // A reference, so that the prop id chosen below is also in the stored award, where
    // DoublePassBox takes it from.
    QBGameAward& award = State().award = data.rewards.front();
    if (award.zichanleixing == kPropAward) {
      award.id = std::to_string(Quobin::SDK::QBPropConfig::Instance().GetRandomPropInfo().id);
    }
    CreditIfProp(award);
    // The pointer leads to the stored award, which the next settling overwrites.
    onSettlePassComplete(true, data.doubled, &award);
  });
}

void SDKMgr::DoublePassBox(OnPassDoubleComplete onPassDoubleComplete) {
  QBSDK::GameNet::Double(GAME_CODE, [onPassDoubleComplete](bool success, const std::string&, const std::string&,
                                                           const QBGameSettleData& data) {
    if (!success || data.rewards.empty()) return onPassDoubleComplete(false, nullptr);
    QBGameAward extra = data.rewards.front();
    // The doubled award must name the same prop that was drawn at random for the first.
    extra.id = State().award.id;
    // Sends the settled amount once more: if SettlePassBox sent 3 of a prop, the box brings 6 in
    // all.
    CreditIfProp(State().award);
    // The award passed here is a local, so the pointer is good only during this call.
    onPassDoubleComplete(true, &extra);
  });
}

}  // namespace HXGame
