/*
 * Gives the shapes of the requests and replies for remote configuration, invitations, partner
 * games, raffle history and analytics rows. They are plain data without checks of their own;
 * replies arrive wrapped in `Response`. `ENGINE_RECORD` lists the fields that pass between a
 * record and its JSON, so a new field must be added there as well as declared.
 */
#pragma once

#include "sdk/core/server/Response.h"

namespace Quobin::SDK {

/// The remote configuration of one business code.
struct GameConfig {
  std::string id;
  // Kept as raw JSON rather than a typed record, so whoever reads it must know the shape that
  // belongs to `id`.
  engine::JsonValue config;
  ENGINE_RECORD(id, config)
};

namespace Server {

struct GameConfigRequestBean {
  std::string productversionname, qudao, biz_codes;
  ENGINE_RECORD(productversionname, qudao, biz_codes)
};

struct GameConfigList {
  std::vector<GameConfig> list;
  ENGINE_RECORD(list)
};
using GameConfigResponse = Response<GameConfigList>;

struct InvitationBindRequestBean {
  std::string code;
  ENGINE_RECORD(code)
};

struct InvitationTask {
  std::string game, title;
  int levels = 0, level = 0;
  ENGINE_RECORD(game, title, levels, level)
};

struct InvitationItem {
  std::string uid, nickname, avatar;
  int done = 0;
  std::vector<InvitationTask> games;
  ENGINE_RECORD(uid, nickname, avatar, done, games)
};

struct InvitationData {
  std::string vid;
  /// Invites needed, and invites done.
  int targets = 0, completed = 0;
  std::vector<InvitationItem> invited;
  int hasQiafan = 0;
  ENGINE_RECORD(vid, targets, completed, invited, hasQiafan)
};
using InvitationResponse = Response<InvitationData>;

struct RecruitPostReq {
  std::string game, type;
  ENGINE_RECORD(game, type)
};

struct RecruitLimitData {
  std::string countries;
  int active_days = 0;
  // Text, unlike `active_days`: convert before comparing, since as text "9" ranks above "10".
  std::string coin_balance, cash_balance;
  ENGINE_RECORD(countries, active_days, coin_balance, cash_balance)
};

/// A partner game.
struct RecruitData {
  std::string game, icon;
  RecruitLimitData condition;
  ENGINE_RECORD(game, icon, condition)
};
using RecruitDataRes = Response<std::vector<RecruitData>>;

struct RecruitDetailData {
  std::string img, content_top, content_bottom, redirect_url;
  ENGINE_RECORD(img, content_top, content_bottom, redirect_url)
};
using RecruitDetailRes = Response<RecruitDetailData>;

/// A raffle draw that is over.
struct RecordData {
  std::string id, title, icon, cost, round, participated, no, luckyNo;
  ENGINE_RECORD(id, title, icon, cost, round, participated, no, luckyNo)
};
using RaffleRecordRes = Response<std::vector<RecordData>>;

/// Rows for one table of the analytics.
struct Send_BI_Data {
  std::string db, tb;
  int version = 0;
  // A single string, so the rows must be turned into text before they are put here.
  std::string logs;
  ENGINE_RECORD(db, tb, version, logs)
};

}  // namespace Server
}  // namespace Quobin::SDK
