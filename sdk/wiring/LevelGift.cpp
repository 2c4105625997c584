/*
 * Looks up the gifts for reaching a level and claims them from the server. Both public calls first
 * check that the entrance is open and otherwise answer at once, without a request. They use the
 * same code from `GiftCode`, so a gift is settled under the code it was fetched with. A claim is
 * tracked when it starts and again when it succeeds or fails, and `HandOut` delivers the reward
 * before the caller hears of success.
 */
#include <algorithm>

#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/QBEntrance.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/util/SDKMiniJson.h"
#include "sdk/games/shared/BoxSettleController.h"

namespace QBSDK::LevelGift {

using namespace engine;

using namespace ::engine;
using namespace ::Quobin::SDK;
namespace {

constexpr const char* kNotRewardUser = "B user";
constexpr const char* kNoGift = "no level gift";

bool IsOpen() { return QBEntrance::Available()[QBEntrance::EntranceType::Other]; }

// For example, "abc" becomes "grading__abc", and an empty code becomes plain "grading".
std::string GiftCode(const std::string& gameCode) { return gameCode.empty() ? "grading" : "grading__" + gameCode; }

bool IsProp(const QBGameAward& award) { return award.zichanleixing == static_cast<int>(eCurrencyType::Prop); }

void HandOut(const std::string& code, const QBGameSettleData& round, bool showSettleView) {
  if (showSettleView) {
    Global::GetController<BoxSettleController>()->Show(std::make_shared<BIDataSource>(code),
                                                       ObjectCategory::Convert<Adv>(round), nullptr);
  }

  // The dialog credits a prop that is among the round's balances.
  const bool creditedByDialog = showSettleView && std::ranges::any_of(round.balances, IsProp);
  // Reads the first reward without a check, so the caller must have ruled out an empty list. A
  // prop is sent from here if no dialog is shown, or if the dialog's balances hold no prop;
  // otherwise it would be credited twice.
  if (const QBGameAward& reward = round.rewards.front(); IsProp(reward) && !creditedByDialog) {
    // The prop's id is drawn at random; the award gives just the amount.
    SDKBus::Send(SDKBus::LUCKY_SLOT{.id = SDKBus::PropId(QBPropConfig::Instance().GetRandomPropInfo().id),
                                    .amount = SDKBus::PropAmount(reward.total)});
  }
}

}  // namespace

void FetchLevelGiftInfo(const std::string& gameCode,
                        Callback<bool, const std::string&, const std::vector<QBLevelGift>&> completeDelegate) {
  if (!IsOpen()) {
    completeDelegate(false, kNotRewardUser, {});
    return;
  }
  const std::string code = GiftCode(gameCode);
  GameNet::Fetch(code, [=](bool success, const std::string&, const std::string& errMsg, const QBGameFetchData& round) {
    // Success depends on a readable gift list, not on the request's flag. An answer that arrives
    // without one is reported as no gift.
    if (const auto gifts = SDKMiniJson::Deserialize<GameLevel>(round.extensions[code])) {
      completeDelegate(true, {}, *gifts);
    } else {
      completeDelegate(false, success ? kNoGift : errMsg, {});
    }
  });
}

void FetchLevelGiftAward(const std::string& gameCode, int level, QBComplete completeDelegate, bool showSettleView) {
  if (!IsOpen()) {
    completeDelegate(false, kNotRewardUser);
    return;
  }
  const std::string code = GiftCode(gameCode);
  const StringMap facts{{"level", std::to_string(level)}, {"gameCode", code}};
  EventTrack::TrackEvent("levelgift_settlement", facts);

  const auto settled = [=](bool success, const std::string&, const std::string& errMsg, const QBGameSettleData& round) {
    // An empty reward list counts as failure even if the request succeeded, which also keeps
    // `HandOut` from reading a missing first reward.
    if (round.rewards.empty()) {
      const std::string reason = success ? kNoGift : errMsg;
      // The reason goes into a copy, as the captured facts are constant.
      StringMap failure = facts;
      failure["reason"] = reason;
      EventTrack::TrackEvent("levelgift_settlement_fail", failure);
      completeDelegate(false, reason);
      return;
    }
    HandOut(code, round, showSettleView);
    EventTrack::TrackEvent("levelgift_settlement_success", facts);
    completeDelegate(true, errMsg);
  };
  GameNet::Settle(code, settled, StringMap{{"level", std::to_string(level)}});
}

}  // namespace QBSDK::LevelGift
