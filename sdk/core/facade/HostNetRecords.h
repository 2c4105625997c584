/*
 * Describes the server's data as plain structs that nest into one another, from single amounts and
 * ad numbers up to whole responses. Each struct repeats its fields in a record macro, so a new
 * field has to be added in both places. The initial values matter, since they are what remains for
 * anything the server omits.
 */
#pragma once

// The records of `QBNetLib`. What the server leaves out reads as zero or empty.

#include "sdk/framework/Quobin.h"
#include "sdk/framework/net/MsgAckRoot.h"

namespace Quobin::SDK {

// Three numbers, one for each kind of ad; `QBAdConfigInfo` holds three such sets.
struct QBAdConfig {
  int video = 0, interstitial = 0, natives = 0;
  ENGINE_RECORD(video, interstitial, natives)
};

struct QBAdConfigInfo {
  QBAdConfig preload, expectation, reality;
  ENGINE_RECORD(preload, expectation, reality)
};

// An amount of one asset. Balances, rewards and the advance award all share this shape, so its
// meaning depends on the field that holds it.
struct QBUserAccount {
  std::string id;
  int assetsType = 0;
  std::string currency;
  // A float holds each whole number exactly only up to 16,777,216.
  float total = 0;
  ENGINE_RECORD(id, assetsType, currency, total)
};

// The main part of a fetch response, with ad numbers, amounts and countdowns together. The two
// countdowns are text, unlike `ttl`.
struct QBAdv {
  QBAdConfigInfo ads;
  std::vector<QBUserAccount> balances;
  int total = 0, level = 0, ttl = 0;
  float doubled = 0;
  std::string begin_countdown, play_countdown;
  /// JSON text, like `extensions`.
  std::string extensions_json;
  // Optional, so that a missing award can be told from one with a total of zero.
  std::optional<QBUserAccount> pre_award;
  std::string extensions;
  std::vector<QBUserAccount> rewards, zhanghuyue;
  ENGINE_RECORD(ads, balances, total, level, ttl, doubled, begin_countdown, play_countdown, extensions_json, pre_award,
                extensions, rewards, zhanghuyue)
};

struct QBGameFetchResponse {
  std::string vid;
  QBAdv adv;
  ENGINE_RECORD(vid, adv)
};

struct QBGameDoubleResponse {
  std::vector<QBUserAccount> rewards, balances;
  ENGINE_RECORD(rewards, balances)
};

struct QBGameConfig {
  std::string id;
  // Kept as generic JSON, so whoever uses the config has to know its layout.
  engine::JsonValue config;
  ENGINE_RECORD(id, config)
};

// This and the next type add no fields to `MsgAckRoot`, but remain distinct types.
struct QBMsgRoot : MsgAckRoot {};
struct QBBaseResponse : MsgAckRoot {};

struct QBStrategyFiled {
  // Values are text whatever they stand for, so a reader that needs a number has to parse it.
  std::string fkey, fvalue;
  ENGINE_RECORD(fkey, fvalue)
};

struct QBStrategyData {
  std::string vid, biz;
  std::vector<QBStrategyFiled> fields;
  ENGINE_RECORD(vid, biz, fields)
};

struct QBStrategyResponse : QBMsgRoot {
  std::vector<QBStrategyData> data;
  // Names the base as well, so that its fields belong to the record together with `data`.
  ENGINE_DERIVED_RECORD(QBMsgRoot, data)
};

struct QBWithdrawLimitInfo {
  // An integer of 64 bits, while `total` below is a float, so the two differ in range and
  // precision.
  std::int64_t cost = 0;
  int times = 0;
  float total = 0;
  std::string paymentMethod;
  std::vector<std::string> paymentTypes;
  int costType = 0, few_flag = 0;
  /// The conditions, as JSON text.
  std::string extensions;
  ENGINE_RECORD(cost, times, total, paymentMethod, paymentTypes, costType, few_flag, extensions)
};

struct QBRecordDataItem {
  std::string id;
  int assetsType = 0;
  std::string paymentType;
  float total = 0;
  int status = 0;
  // Text, not a parsed date, so sorting or comparing depends on the format sent.
  std::string withdrawDate;
  ENGINE_RECORD(id, assetsType, paymentType, total, status, withdrawDate)
};

struct QBWithdrawRecord {
  float total = 0;
  std::vector<QBRecordDataItem> recordList;
  std::vector<QBUserAccount> accountList;
  ENGINE_RECORD(total, recordList, accountList)
};

/// For the `exts` of a host's own request to `QBNetLib::Settle`.
struct QBGameSettleExtends {
  // Optional, so that an unset text can be told from an empty one. `level` has no unset state and
  // is 0 by default.
  std::optional<std::string> ticket, appName, rewardId, eventName, bizCode, supportActivitys, preAwardId;
  int level = 0;
  std::optional<std::string> pieceId;
  ENGINE_RECORD(ticket, appName, rewardId, eventName, bizCode, supportActivitys, preAwardId, level, pieceId)
};

}  // namespace Quobin::SDK
