#pragma once

#include <memory>
#include <vector>

#include "sdk/core/server/Currency.h"
#include "sdk/core/server/Response.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Server {

struct AccountPayRequest {
  std::string currency;
  /// The event's code and its description.
  std::string shijianbianma = "12800", shijian = "开发者消耗";
  /// Negative for a spend.
  float total = 0;
  int extra = 0;
  ENGINE_RECORD(currency, shijianbianma, shijian, total, extra)
};

struct AccountPayData {
  std::string currency, total, zichanleixing;
  ENGINE_RECORD(currency, total, zichanleixing)
};
/// A payment may succeed without naming the new balance; `data` is blank then.
using AccountPayResponse = Response<AccountPayData>;

/// A request, despite its name: an asset type and a kind of withdrawal.
struct GetWithddrawRecordRes {
  int zichanleixing = 0, tixianleixing = 0;
  ENGINE_RECORD(zichanleixing, tixianleixing)
};

struct BaseRequestBean {
  /// New for each request, since the same query enciphers to the same text, which a cache could answer.
  int random = 1;
  ENGINE_RECORD(random)
};

/// `zhifufangshi` is the payment method and `shoukuanzhanghao` the receiving account, which no log may show.
struct WithdrawApplyRequest {
  int zichanleixing = 0;
  float total = 0;
  std::string zhifufangshi, shoukuanzhanghao;
  ENGINE_RECORD(zichanleixing, total, zhifufangshi, shoukuanzhanghao)
};

/// A withdrawal of a fixed small amount.
struct sendDataWithdrawApply {
  std::string shoukuanzhanghao;
  int tixianleixing = 0;
  float total = 0;
  std::string zhifufangshi;
  ENGINE_RECORD(shoukuanzhanghao, tixianleixing, total, zhifufangshi)
};

struct WithdrawCondition {
  /// The goal, and the progress towards it.
  int target = 0, status = 0;
  std::string msg;
  ENGINE_RECORD(target, status, msg)
};

struct WithdrawExtensions {
  bool match = false;
  std::vector<WithdrawCondition> conditions;
  ENGINE_RECORD(match, conditions)
};

/// One withdraw option.
struct WithdrawLimitInfo {
  /// An option that the server gives no conditions has met them.
  [[nodiscard]] WithdrawExtensions Conditions() const { return extensions.value_or(WithdrawExtensions{true, {}}); }

  std::string zhifufangshi;
  float total = 0;
  /// The price in coins.
  std::int64_t cost = 0;
  int times = 0, few_flag = 0;
  /// Filled by `ServerNet::SortPayment`.
  std::vector<std::string> paymentTypes;
  /// The asset type that pays.
  int costType = 0;
  std::string symbol = "$";
  /// Read it through `Conditions`.
  std::optional<WithdrawExtensions> extensions;
  ENGINE_RECORD(zhifufangshi, total, cost, times, few_flag, paymentTypes, costType, symbol, extensions)
};
using WithdrawOptions = std::vector<WithdrawLimitInfo>;
/// The options of a balance. Without a list it cannot be cashed out at all; an empty list has been used up.
using BalanceOptions = std::optional<WithdrawOptions>;

struct WithdrawLimitData {
  BalanceOptions CASH, COIN;
  WithdrawOptions MICRO, INVITE, NEWEST;
  ENGINE_RECORD(CASH, COIN, MICRO, INVITE, NEWEST)
};
using WithdrawLimitResponse = Response<WithdrawLimitData>;

struct WithdrawRecordItemData {
  std::string id;
  int zichanleixing = 0;
  std::string zhifufangshi;
  float total = 0;
  int status = 0;
  /// When it was asked for.
  std::string tixianshijian;
  ENGINE_RECORD(id, zichanleixing, zhifufangshi, total, status, tixianshijian)
};

struct WithdrawRecordData {
  float total = 0;
  std::vector<WithdrawRecordItemData> list;
  std::vector<UserAccount> zhanghuyue;
  ENGINE_RECORD(total, list, zhanghuyue)
};
/// A player without a history may get a success with blank `data`.
using WithdrawRecordResponse = Response<WithdrawRecordData>;

/// What a row of the withdraw history shows of a record, and no more, so that a long history is kept whole in little
/// memory.
struct HistoryRecord {
  float total = 0;
  int status = 0;
  /// The stamp's ten leading digits of Unix seconds; blank when it has none.
  std::string tixianshijian;
};

/// A withdraw history as its window reads it: each record cut to its row, in reply order, and the newest records in
/// full with the balances, as much as the ledger learns from.
struct WithdrawHistoryResponse : MsgAckRoot {
  /// Far beyond any honest history; the records after these are passed over, so that no reply can exhaust memory.
  static constexpr std::size_t kMostRows = 1'000'000;
  std::shared_ptr<const std::vector<HistoryRecord>> rows;
  WithdrawRecordData newest;
};

}  // namespace Quobin::SDK::Server
