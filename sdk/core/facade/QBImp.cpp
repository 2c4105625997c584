/*
 * Carries the host's calls to the server, ad, share and attribution services, and turns the
 * server's replies into the host's records. For a round, `Answering` wraps the host's callback
 * into one that `ServerNet` accepts and runs a converter on the reply. The two settle converters
 * build on `ToFetchData`, so a field added there reaches all three kinds of round. `QBImp` has no
 * fields: what must outlive a call is captured in its callback.
 */
#include "sdk/core/facade/QBImp.h"

#include "engine/core/Application.h"
#include "platform/Attribution.h"
#include "platform/ShareSheet.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/device/IOSPhoneInfo.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/facade/DataSource.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/core/tracking/AppsFlyerAdapter.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/framework/config/SDKConfigSetting.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// Keeps the server's order, and gives an empty list for an empty one. `day`, `hit` and `extra`
// keep their defaults, since they are not filled here.
std::vector<QBGameAward> ToAwards(const std::vector<Balances>& balances) {
  std::vector<QBGameAward> awards;
  for (const Balances& entry : balances) {
    awards.push_back(
        {.zichanleixing = entry.zichanleixing, .currency = entry.currency, .total = entry.Amount(), .id = entry.id});
  }
  return awards;
}

// Field by field, so that a text which is no number costs only its own field and not a round that has been paid.
QBGameFetchData ToFetchData(const Adv& adv) {
  // The text in `action` is used twice: `insForClose` is read out of it, and `extensions_json`
  // hands it on unparsed.
  return {.ads = ObjectCategory::Convert<QBAdsAll>(adv.ads),
          .total = adv.total,
          .level = adv.level,
          .ttl = adv.ttl,
          .extensions = adv.extensions,
          .begin_countdown = adv.BeginCountdown(),
          .play_countdown = adv.PlayCountdown(),
          .insForClose = SDKMiniJson::Deserialize<QBGameCloseInterstitial>(adv.extensions_json.action),
          .extensions_json = {.subAction = adv.extensions_json.subAction, .action = adv.extensions_json.action}};
}

QBGameSettleData ToSettleData(const Adv& adv) {
  // Filled by position: the base first, then the members as declared. `rewards` and `balances`
  // have the same type, so swapping them would still compile.
  return {ToFetchData(adv), adv.doubled, ToAwards(adv.rewards), ToAwards(adv.balances)};
}

QBCustomSettleData ToCustomSettleData(const Adv& adv) {
  QBCustomSettleData data{ToFetchData(adv), 0, 0, ToAwards(adv.rewards), ToAwards(adv.zhanghuyue)};
  // The rules are looked for under any member name. A value that cannot be read is skipped, and a
  // later match overwrites an earlier one: 30 and 1 followed by 60 and 2 leave `inteval` 60 and
  // `type` 2.
  for (const auto& [name, value] : adv.extensions.Members()) {
    if (const auto rules = FromJsonValue<QBCustomSettleData>(value)) {
      data.inteval = rules->inteval;
      data.type = rules->type;
    }
  }
  return data;
}

// `Round` is deduced from both arguments, so a callback paired with the wrong converter does not
// compile. The converter runs after a failure too, on whatever the reply holds. The round is a
// temporary that lives until `complete` returns, so a host must copy what it wants to keep.
template <class Round>
ServerNet::RoundBack Answering(QBRoundComplete<Round> complete, Round (*convert)(const Adv&)) {
  return [complete = std::move(complete), convert](const ExcitationRewardRes& res) {
    complete(res.Succeeded(), std::to_string(res.code), res.msg, convert(res.data.adv));
  };
}

// The link carries the `yaoqinma` from the login data, hence the check. Without a login the
// callback gets an empty link before this function returns.
void RequestInviteLink(const std::optional<StringMap>& extendInfo, QBLib::LinkBack completeDelegate) {
  if (LoginUserInfo::QelmState() != SDKState::Success) {
    Log::Info("请先登录");
    completeDelegate({});
    return;
  }
  AppsFlyerAdapter::GenerateInviteLink(SDKConfigSetting::Instance().oneLinkID, SDKLogin::QelmData().yaoqinma,
                                       extendInfo, std::move(completeDelegate));
}

}  // namespace

QBLib& QBLib::Instance() { return Single<QBImp>(); }

void QBImp::ShowToastView(const std::string& content, float duration) { GameToastView::Show(content, duration); }

void QBImp::Share(const std::string& title, const std::string& content, const std::string& imagePath,
                  QBComplete completeDelgate) {
  const Platform device = Application::Inst().platform;
  if (device == Platform::IPhone) {
    IOSPhoneInfo::Inst().Share(title, content, imagePath, std::move(completeDelgate));
  } else if (device == Platform::Android) {
    platform::ShareSheet::Inst().Share(
        {title, content, imagePath},
        [complete = std::move(completeDelgate)](platform::ShareResult result, const std::string& target) {
          // Any result other than `Shared` is reported as false, and `target` is passed on either
          // way.
          complete(result == platform::ShareResult::Shared, target);
        });
  }
}

bool QBImp::IsOrganic() const {
  const std::string& channel = PhoneInfoWrapper::afChannel().channel;
  // The match is exact, capitals included, so an empty channel does not count as organic.
  return channel == "Organic" || channel == "unknown";
}

void QBImp::FetchSmallWithdrawHistory(int type, QBFetchMicroTXHistoryComplete complete) {
  // The asset type is fixed to cash; `type` selects the kind of withdrawal.
  ServerNet::Inst().WithdrawRecord({static_cast<int>(eCurrencyType::CASH), type},
                                   [complete = std::move(complete)](const WithdrawRecordResponse& res) {
                                     complete(res.Succeeded(), res.data.total, res.data.list);
                                   });
}

void QBImp::AppsFlyerSendEvent(const std::string& eventName, const StringMap& eventMap) {
  platform::Attribution::Inst().SendEvent(eventName, eventMap);
}

void QBImp::AppsFlyerFetchDefautInviteLink(LinkBack completeDelegate) {
  RequestInviteLink(std::nullopt, std::move(completeDelegate));
}

void QBImp::AppsFlyerGenerateInviteLink(const StringMap& extendInfo, LinkBack completeDelegate) {
  RequestInviteLink(extendInfo, std::move(completeDelegate));
}

void QBImp::ReportInviteTask(const std::string& taskId) { ServerNet::Inst().StatInviteTask(taskId); }

void QBImp::FetchGameConfig(const std::string& bizCodes, QBFetchConfigComplete completeAction) {
  ServerNet::Inst().FetchGameConfig(
      bizCodes, [complete = std::move(completeAction)](bool success, const std::vector<GameConfig>& list) {
        std::vector<QBRemoteConfig> configs;
        // `GameConfig` is taken apart by position, so adding a member to it stops this line from
        // compiling.
        for (const auto& [id, config] : list) configs.push_back({id, config});
        complete(success, configs);
      });
}

void QBImp::FetchGame(const std::string& gameCode, QBFetchGameComplete fetchGameComplete) {
  ServerNet::Inst().BeginGame(gameCode, Answering(std::move(fetchGameComplete), &ToFetchData));
}

void QBImp::SettleGame(const std::string& gameCode, QBSettleGameComplete settleGameComplete,
                       const std::optional<StringMap>& extendDict) {
  std::optional<Exts> exts;
  // The map goes through JSON to become an `Exts`. If a value does not fit, the host gets the
  // error at once with a blank round, and nothing is sent to the server.
  if (std::string error; !ReadJson(ToJsonValue(extendDict), exts, &error)) {
    settleGameComplete(false, std::to_string(MsgAckRoot::kUnreadable), error, {});
    return;
  }
  ServerNet::Inst().DoSettle(ServerNet::CreateGameRequestBean(gameCode, std::move(exts)),
                             Answering(std::move(settleGameComplete), &ToSettleData));
}

void QBImp::DoubleGame(const std::string& gameCode, QBSettleGameComplete settleGameComplete) {
  // A doubling is answered with a `DoubledRes`, which `Answering` does not take, so the reply is
  // converted here.
  ServerNet::Inst().DoubleReward(gameCode, [complete = std::move(settleGameComplete)](const DoubledRes& res) {
    QBGameSettleData data;
    data.rewards = ToAwards(res.data.rewards);
    complete(res.Succeeded(), std::to_string(res.code), res.msg, data);
  });
}

void QBImp::CustomSettleGame(const std::string& gameCode, QBCustomSettleGameComplete settleGameComplete) {
  ServerNet::Inst().EndGame(gameCode, Answering(std::move(settleGameComplete), &ToCustomSettleData));
}

void QBImp::ShowVideo(const std::string& scendId, Action succeed, FailBack failed, Action reward, Action unrewarded) {
  // The scene id is the second argument here and the fourth in `ShowInterstitial`. Both neighbours
  // are text as well, so a slip in the position would compile.
  AdAdapter::ShowVideo(std::make_shared<BIDataSource>("", scendId), std::move(succeed), std::move(failed),
                       std::move(reward), std::move(unrewarded));
}

bool QBImp::IsVideoAvailable() const { return AdAdapter::IsRewardedVideoAvailable(); }

void QBImp::ShowInterstitial(const std::string& adSceneId, Action succeed, FailBack failed) {
  AdAdapter::ShowInterstitial(std::make_shared<BIDataSource>("", "", "", adSceneId), std::move(succeed),
                              std::move(failed));
}

bool QBImp::IsInterstitialAvailable() const { return AdAdapter::IsInterstitialReady(); }

}  // namespace Quobin::SDK
