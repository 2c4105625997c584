#pragma once

// The records that a host game sees. What the server leaves out reads as zero or empty.

#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/core/server/AccountRecords.h"

namespace Quobin::SDK {

/// The kinds of withdrawal.
namespace QBEnum {
inline constexpr int WITHDRAW_CASH = 0, WITHDRAW_COIN = 1, WITHDRAW_ONCE = 2, WITHDRAW_REPEAT = 3,
                     WITHDRAW_LUCKY_SPIN = 4;
}

struct QBGameAdData {
  int video = 0, interstitial = 0, natives = 0;
  ENGINE_RECORD(video, interstitial, natives)
};

struct QBAdsAll {
  QBGameAdData preload, expectation, reality;
  ENGINE_RECORD(preload, expectation, reality)
};

struct QBGameAward {
  /// An `eCurrencyType`.
  int zichanleixing = 0;
  std::string currency;
  double total = 0;
  int day = 0;
  std::string id;
  bool hit = false, extra = false;
  ENGINE_RECORD(zichanleixing, currency, total, day, id, hit, extra)
};

/// The pacing of the interstitials after a round.
struct QBGameCloseInterstitial {
  bool interstitial = false;
  int interstitialBegin = 0, interstitialClose = 0, interstitialMax = 0;
  ENGINE_RECORD(interstitial, interstitialBegin, interstitialClose, interstitialMax)
};

struct QBGameExtensions {
  std::string subAction, action;
  ENGINE_RECORD(subAction, action)
};

struct QBGameFetchData {
  QBAdsAll ads;
  int total = 0, level = 0, ttl = 0;
  engine::JsonValue extensions;
  int begin_countdown = 0, play_countdown = 0;
  std::optional<QBGameCloseInterstitial> insForClose;
  QBGameExtensions extensions_json;
  ENGINE_RECORD(ads, total, level, ttl, extensions, begin_countdown, play_countdown, insForClose, extensions_json)
};

struct QBGameSettleData : QBGameFetchData {
  /// Above 0 when the round offers doubling.
  float doubled = 0;
  std::vector<QBGameAward> rewards, balances;
  ENGINE_DERIVED_RECORD(QBGameFetchData, doubled, rewards, balances)
};

struct QBCustomSettleData : QBGameFetchData {
  int inteval = 0, type = 0;
  std::vector<QBGameAward> rewards, zhanghuyue;
  ENGINE_DERIVED_RECORD(QBGameFetchData, inteval, type, rewards, zhanghuyue)
};

struct QBRemoteConfig {
  std::string id;
  engine::JsonValue config;
  ENGINE_RECORD(id, config)
};

/// One past withdrawal, as the server lists it.
using QBTXRecordData = WithdrawRecordItemData;

struct QBLevelGiftAward {
  /// An `eCurrencyType`.
  int awardType = 0;
  std::string currency;
  double amount = 0;
  ENGINE_RECORD(awardType, currency, amount)
};

struct QBLevelGift {
  int level = 0;
  QBLevelGiftAward award;
  bool taked = false;
  ENGINE_RECORD(level, award, taked)
};
using GameLevel = std::vector<QBLevelGift>;

struct AchievementConfig {
  /// `Unknown`, which is 0, when the milestones were fetched.
  ResultType code = ResultType::Unknown;
  /// The points of the milestones.
  std::vector<int> arry{};
  /// Not 0 when the last milestone pays cash.
  int rewardIcon = 0;
};

struct AchievementAward {
  /// The asset type of coins or cash, or the id of a prop.
  int type = 0;
  float total = 0;
};

struct AchievementBackData {
  AchievementAward reward;
  int rewardIcon = 0;
};

/// Success, the reply's code and message, and the round, which is blank after a failure.
template <class Round>
using QBRoundComplete = engine::Callback<bool, const std::string&, const std::string&, const Round&>;
using QBFetchGameComplete = QBRoundComplete<QBGameFetchData>;
using QBSettleGameComplete = QBRoundComplete<QBGameSettleData>;
using QBCustomSettleGameComplete = QBRoundComplete<QBCustomSettleData>;
using QBFetchConfigComplete = engine::Callback<bool, const std::vector<QBRemoteConfig>&>;
/// Success, the sum withdrawn, and the withdrawals.
using QBFetchMicroTXHistoryComplete = engine::Callback<bool, float, const std::vector<QBTXRecordData>&>;
/// Success, and a text: the error, or the app that was shared with.
using QBComplete = engine::Callback<bool, const std::string&>;

}  // namespace Quobin::SDK
