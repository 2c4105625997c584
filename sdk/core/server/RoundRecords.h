#pragma once

#include "sdk/core/server/Currency.h"
#include "sdk/core/server/Response.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Server {

struct AdInfo {
  int interstitial = 1, video = 1, native = 1;
  ENGINE_RECORD(interstitial, video, native)
};

struct PropInfo {
  std::string productversionname, productversioncode, qudao;
  ENGINE_RECORD(productversionname, productversioncode, qudao)
};

/// What a feature adds to the end of a round.
struct Exts {
  std::optional<std::string> ticket{};
  int level = 0, lasted = 0;
  std::optional<std::string> pieceId{}, raffleId{};
  ENGINE_RECORD(ticket, level, lasted, pieceId, raffleId)
};

struct ExcitationRewardReq {
  std::string game;
  AdInfo cached;
  PropInfo props;
  std::optional<Exts> exts;
  ENGINE_RECORD(game, cached, props, exts)
};

struct AdConfig {
  int video = 0, interstitial = 0, natives = 0;
  ENGINE_RECORD(video, interstitial, natives)
};

/// In `reality`, a `video` of 1 asks for a video before the round and an `interstitial` of 1 for one after it.
struct AdsAll {
  AdConfig preload, expectation, reality;
  ENGINE_RECORD(preload, expectation, reality)
};

/// JSON texts: the pacing of interstitials, and a feature's further rules.
struct ExtensionsJson {
  std::string action, subAction;
  ENGINE_RECORD(action, subAction)
};

/// One round as the server describes it. What the server leaves out reads as zero or empty.
struct Adv {
  /// The award that the animations land on; a blank when the round has none. Use this in place of `rewards[0]`.
  [[nodiscard]] Balances FirstReward() const { return rewards.empty() ? Balances() : rewards.front(); }
  /// The countdowns in seconds; 0 for one that is no number.
  [[nodiscard]] int BeginCountdown() const;
  [[nodiscard]] int PlayCountdown() const;

  AdsAll ads;
  /// The player's balances after the round.
  std::vector<Balances> balances;
  /// Rounds allowed, and rounds played.
  int total = 0, level = 0;
  int ttl = 0;
  /// The extra multiple that doubling pays; none when 0 or less.
  float doubled = 0;
  std::string begin_countdown, play_countdown;
  ExtensionsJson extensions_json;
  Balances pre_award;
  engine::JsonValue extensions;
  std::vector<Balances> rewards, zhanghuyue;
  ENGINE_RECORD(ads, balances, total, level, ttl, doubled, begin_countdown, play_countdown, extensions_json, pre_award,
                extensions, rewards, zhanghuyue)
};

struct ExcitationRewardData {
  std::string vid;
  Adv adv;
  ENGINE_RECORD(vid, adv)
};
using ExcitationRewardRes = Response<ExcitationRewardData>;

struct DoubledReq {
  std::string game;
  ENGINE_RECORD(game)
};

struct DoubledAwardInfo {
  [[nodiscard]] Balances FirstReward() const { return rewards.empty() ? Balances() : rewards.front(); }

  std::vector<Balances> rewards, balances;
  ENGINE_RECORD(rewards, balances)
};
using DoubledRes = Response<DoubledAwardInfo>;

/// The daily counters of a box that appears by itself.
struct BoxGameInfo {
  std::string game;
  int envelope = 0, dailyEnvelope = 0, dailyEnvelopeMax = 0;
  ENGINE_RECORD(game, envelope, dailyEnvelope, dailyEnvelopeMax)
};

struct BaseData {
  int code = 0;
  std::string msg;
  ENGINE_RECORD(code, msg)
};

}  // namespace Quobin::SDK::Server
