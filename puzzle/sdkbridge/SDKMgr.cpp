#include "puzzle/sdkbridge/SDKMgr.h"

#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/ztbase/EventSys.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/QBEntrance.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/framework/events/SDKBus.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

using Quobin::SDK::QBGameSettleData;

constexpr float kToastSeconds = 2;

struct BridgeState {
  bool success = false;
  std::optional<LoginBackData> userInfo;
  std::map<SDKEntranceType, bool> entranceAvailable;
  /// The SDK takes one listener for ads; the game has several.
  Signal<bool> adListeners;
  /// Of the last pass box that was settled, for its doubling.
  QBGameAward award;
};

BridgeState& State() { return Single<BridgeState>(); }

void CopyGate(const QBEntrance::Table& gate) {
  for (int value = 0; value < QBEntrance::kEntranceCount; ++value) {
    const auto entrance = static_cast<QBEntrance::EntranceType>(value);
    State().entranceAvailable[ParseEnum<SDKEntranceType>(EnumName(entrance)).value()] = gate[entrance];
  }
}

void FetchMilestones() {
  if (!SDKMgr::IsAvailable(SDKEntranceType::ScoreArchivement)) return;
  SDKMgr::ScoreArchive([](const AchievementConfig& config) {
    GameDataMgr::Ins().ArchivementModel = std::make_shared<AchievementConfig>(config);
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
  InitData();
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
  EventSys::Ins().TriggerEvent(EventConfig::Stimulate);
  callback();
}

bool& SDKMgr::Success() { return State().success; }
std::optional<LoginBackData>& SDKMgr::UserInfo() { return State().userInfo; }
std::map<SDKEntranceType, bool>& SDKMgr::EntranceAvailable() { return State().entranceAvailable; }

bool SDKMgr::IsAvailable(SDKEntranceType type) {
  const auto found = EntranceAvailable().find(type);
  return found != EntranceAvailable().end() && found->second;
}

void SDKMgr::AddAssetsChangeListener(d_AssetsChangeCallback callback) {
  QBSDK::Quobin::SetAccountChangeBack([callback](double coins, double cash) {
    callback(eSDKAssetsType::Cash, cash);
    callback(eSDKAssetsType::Gold, coins);
  });
}

void SDKMgr::AddPropsChangeListener(d_PropsChangeListener callback) { QBSDK::Prop::RegisterAward(std::move(callback)); }

void SDKMgr::AddPurchaseListener(Callback<const std::string&, int, int> callback) {
  QBSDK::Prop::RegisterPurchase(std::move(callback));
}

void SDKMgr::AddAdListener(d_AdListener callback) { State().adListeners.Add(std::move(callback)); }

void SDKMgr::RewardVideo(const std::string& id, d_RewardVideoCallback callback, Action unrewarded) {
  using enum eSDKRewardVideoResult;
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
    if (!success || data.rewards.empty()) return onSettlePassComplete(false, 0, nullptr);
    QBGameAward& award = State().award = data.rewards.front();
    if (award.zichanleixing == kPropAward) {
      award.id = std::to_string(Quobin::SDK::QBPropConfig::Instance().GetRandomPropInfo().id);
    }
    CreditIfProp(award);
    onSettlePassComplete(true, data.doubled, &award);
  });
}

void SDKMgr::DoublePassBox(OnPassDoubleComplete onPassDoubleComplete) {
  QBSDK::GameNet::Double(GAME_CODE, [onPassDoubleComplete](bool success, const std::string&, const std::string&,
                                                           const QBGameSettleData& data) {
    if (!success || data.rewards.empty()) return onPassDoubleComplete(false, nullptr);
    QBGameAward extra = data.rewards.front();
    extra.id = State().award.id;
    CreditIfProp(State().award);
    onPassDoubleComplete(true, &extra);
  });
}

}  // namespace HXGame
