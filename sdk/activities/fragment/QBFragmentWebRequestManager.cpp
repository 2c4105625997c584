/*
 * Carries the activity's requests to the server and to the video ads, and decides whether a play
 * is allowed. `Fragment` fetches the record; for a play, the caller first shows a video through
 * `ShowAd` and settles once it has paid. A settle stores the new record in `DebrisDataManager`,
 * starts the cool-down that the next `ShowAd` tests, and then calls back, so callers find the new
 * state in place. After a failed request the stored record stays as it was.
 */
#include "sdk/activities/fragment/QBFragmentWebRequestManager.h"

#include <algorithm>
#include <limits>

#include "sdk/core/Core.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/util/SDKMiniJson.h"
#include "sdk/framework/util/TimeUtlis.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

/// Nothing for a refusal, and for a success that lacks the record.
std::optional<QBFragmentActiveModel> RecordOf(const ExcitationRewardRes& res) {
  if (!res.Succeeded()) return std::nullopt;
  return SDKMiniJson::Deserialize<QBFragmentActiveModel>(
      res.data.adv.extensions[QBFragmentWebRequestManager::gameCode]);
}

float AmountOf(const Balances& reward) {
  // Text that is no number counts as 0, and so does a negative total such as -5. The upper bound
  // keeps the conversion to float in range.
  return static_cast<float>(
      std::clamp<double>(GameUtils::ParseDouble(reward.total).value_or(0), 0, std::numeric_limits<float>::max()));
}

}  // namespace

void QBFragmentWebRequestManager::Fragment(Callback<bool> action, bool showLoading) {
  const auto store = [action](bool success, const QBFragmentActiveModel* record) {
    // Copied, and only on success, because a failure comes with a null record.
    if (success) DebrisDataManager::ins().qBFragmentActiveModel = *record;
    action(success);
  };
  FetchInfo(store, showLoading);
}

void QBFragmentWebRequestManager::FetchInfo(FetchBack completeDelegate, bool showLoading) {
  const auto answered = [completeDelegate](const ExcitationRewardRes& res) {
    const auto record = RecordOf(res);
    if (!record) return completeDelegate(false, nullptr);
    DebrisDataManager::ins().bubbleShowLimit = res.data.adv.extensions_json.subAction;
    // The pointer leads to a local of this lambda, so the receiver must copy the record before it
    // returns.
    completeDelegate(true, &*record);
  };
  ServerNet::Inst().BeginGame(gameCode, WhileAlive(answered), showLoading);
}

void QBFragmentWebRequestManager::SettleBubble(const std::string& id, Action callback, Action fail) {
  const auto settled = [this, callback, fail](bool success, const std::string&, const QBFragmentActiveModel* record) {
    if (!success) return fail();
    // Stored before the cool-down and the callback, which both read from `DebrisDataManager`.
    DebrisDataManager::ins().qBFragmentActiveModel = *record;
    RefreshWaitTime();
    callback();
  };
  SettleBubble(id, SettleBack(settled), true);
}

void QBFragmentWebRequestManager::SettleWheel(Callback<const WinData&> callback, Action fail) {
  SettleWheel([this, callback, fail](bool success, const std::string&, const QBFragmentActiveModel* record) {
    if (!success) return fail();
    DebrisDataManager::ins().qBFragmentActiveModel = *record;
    CoolDown(m_isSpin, DebrisDataManager::ins().GetSpinAdInfoData().adInterval);
    // The won id is looked up in the record of this very answer.
    callback(DebrisDataManager::SearchWinID(*record));
  });
}

void QBFragmentWebRequestManager::SettleBubble(const std::string& rewardId, SettleBack completeDelegate,
                                               bool showLoading) {
  const auto answered = [completeDelegate](const ExcitationRewardRes& res) {
    auto record = RecordOf(res);
    if (!record) return completeDelegate(false, "", nullptr);
    // The amount comes from the first reward of the answer and is written into the record. Without
    // rewards, the record keeps the amount it arrived with.
    if (!res.data.adv.rewards.empty()) record->awardAmount = AmountOf(res.data.adv.FirstReward());
    completeDelegate(true, "", &*record);
  };
  ServerNet::Inst().EndGame(gameCode, Exts{.pieceId = rewardId}, WhileAlive(answered), showLoading);
}

void QBFragmentWebRequestManager::SettleWheel(SettleBack completeDelegate) {
  // Shares the bubble's request, but shows no loading, as the light is circling while the answer
  // is awaited.
  SettleBubble("", std::move(completeDelegate), false);
}

void QBFragmentWebRequestManager::ShowAdBubble(const std::string& id, Action sucess, Action fail) {
  ShowAd(DebrisDataManager::ins().GetBubbleAdInfoData(), m_isBubble.Active(), id, std::move(sucess), std::move(fail));
}

void QBFragmentWebRequestManager::ShowADSpin(const std::string& id, Action sucess, Action fail) {
  ShowAd(DebrisDataManager::ins().GetSpinAdInfoData(), m_isSpin.Active(), id, std::move(sucess), std::move(fail));
}

void QBFragmentWebRequestManager::ShowAd(const AdInfoData& limits, bool coolingDown, const std::string& id,
                                         Action sucess, Action fail) {
  // Tested ahead of the cool-down, so a player with no plays left is told to come back tomorrow
  // and not to take a short break.
  if (!limits.HasPlaysLeft()) {
    ShowToast("You have played many times today, \nplease come back tomorrow!");
    return fail();
  }
  if (coolingDown) {
    ShowToast("Please take a break and come \nback later!");
    return fail();
  }
  RewardVideo(id, [sucess, fail](eSDKRewardVideoResult ret, const std::string&) {
    // A skipped video counts as a failure here, just like one that could not be shown.
    ret == eSDKRewardVideoResult::Reward ? sucess() : fail();
  });
}

void QBFragmentWebRequestManager::RewardVideo(const std::string& id, d_RewardVideoCallback callback) {
  const auto failed = [id, callback] {
    Track(DebrisConfig::kVideoFailed);
    callback(eSDKRewardVideoResult::Fail, id);
  };
  const auto earned = [id, callback] {
    Track(DebrisConfig::kVideoEarned);
    callback(eSDKRewardVideoResult::Reward, id);
  };
  // A skip is not tracked. As a skipped video may still pay late, `callback` can run with `Hide`
  // first and with `Reward` afterwards.
  const auto skipped = [id, callback] { callback(eSDKRewardVideoResult::Hide, id); };
  AdAdapter::ShowVideo(std::make_shared<BIDataSource>(gameCode, id), {}, failed, earned, skipped);
}

void QBFragmentWebRequestManager::RefreshWaitTime() {
  CoolDown(m_isBubble, DebrisDataManager::ins().GetBubbleAdInfoData().adInterval);
}

void QBFragmentWebRequestManager::CoolDown(CoolDownState& state, int interval) {
  state.since.Start();
  state.interval = interval;
  // The flag stays on until the wait reports that it is over. It is captured by reference, which
  // holds because the states passed in are members and `WhileAlive` ties the call to their owner.
  TimeUtlis::Wait(static_cast<float>(interval), WhileAlive([&flag = state.flag](bool over) { flag = !over; }));
}

bool QBFragmentWebRequestManager::CheckStatus() {
  const auto& page = DebrisDataManager::ins().winBigPrizesData;
  // While there is no page data, the activity counts as not started and taps are refused. A status
  // other than the two below lets the tap through.
  switch (page ? page->status : DebrisConfig::kNotStarted) {
    case DebrisConfig::kNotStarted: ShowToast("This activity hasn't started yet!"); return false;
    case DebrisConfig::kExpired: ShowToast("The activity has expired!"); return false;
    default: return true;
  }
}

bool QBFragmentWebRequestManager::CheckEntrance() {
  if (QBEntrance::Available()[EntranceType::Fragment]) return true;
  // The refusal is only logged; the player sees no toast, and telling the host is left to the
  // caller.
  QBDebug::Log("QBFragmentController->Fragment:非激励或者强制隐藏", ColorType::Fragment);
  return false;
}

void QBFragmentWebRequestManager::ContactService(const std::string& title, const std::string& content) {
  QBSDK::Customer::Send(title, content);
}

void QBFragmentWebRequestManager::ShowToast(const std::string& toast) { GameToastView::Show(toast); }

void QBFragmentWebRequestManager::Track(const std::string& name, const StringMap& dic) {
  QBSDK::EventTrack::TrackEvent(name, dic);
}

}  // namespace Quobin::SDK
