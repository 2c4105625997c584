#include <cmath>

#include "sandbox/Round.h"

namespace sandbox {
namespace {

// Games of chance: the boxes, the scratch card, the slot machine and the wheel.

void PlayFor(Round& round, const std::vector<Prize>& prizes) {
  const Prize& prize = round.NextPrize(prizes);
  round.CountPlay();
  round.Grant(prize);
}

Json PrizeRecord(const Prize& prize) { return ToWire(prize.award, prize.id); }

Json PrizeRecords(const std::vector<Prize>& prizes) {
  Json list = Json::array();
  for (const Prize& prize : prizes) list.push_back(PrizeRecord(prize));
  return list;
}

/// What a window needs to show `game`, which is the round's own game or one of its scenes.
Json GameRecord(const Round& round, const RoundRules& game) {
  switch (game.kind) {
    case RoundKind::Scratch: return {{"reward", PrizeRecord(round.NextPrize(game.prizes))}};
    case RoundKind::Wheel: return {{"rewards", PrizeRecords(game.prizes)}};
    default:
      return {
          {"envelope", round.Plays()}, {"dailyEnvelope", round.PlaysToday()}, {"dailyEnvelopeMax", round.rules.perDay}};
  }
}

// The client waits out a box's countdown between two plays of a day; the sandbox holds it to that by its own clock.
void PlayGame(Round& round) {
  const std::string playedAt = round.Count("playedAt");
  const bool playedToday = round.PlaysToday() > 0;
  const std::int64_t lastPlay = round.player.Count(playedAt);
  PlayFor(round, round.rules.prizes);
  if (round.rules.kind == RoundKind::Box && playedToday) {
    Require(round.call.now.seconds >= lastPlay + round.rules.playCountdown, Code::TooSoon,
            "The next box is not ready yet.");
  }
  round.player.Set(playedAt, round.call.now.seconds);
  if (round.code == kOfflineGift) {
    Require(round.player.Count(counts::kAwayLongEnough) > 0, Code::TooSoon,
            "The player has not been away long enough for the gift.");
    round.player.Set(counts::kAwayLongEnough, 0);
  }
}

void DescribeGame(Round& round) {
  round.details["extensions"][round.code] = GameRecord(round, round.rules);
  if (round.rules.kind == RoundKind::Box) round.details["pre_award"] = PrizeRecord(round.NextPrize(round.rules.prizes));
}

// Multiple scenes: each begin moves on to the next game of the list.

const std::string& SceneOf(const Round& round) {
  const auto& scenes = round.rules.scenes;
  Require(!scenes.empty(), Code::NoScene, "no scene to offer");
  const std::int64_t begun = std::max<std::int64_t>(round.player.Count(round.Count("scenes")), 1);
  return scenes[(begun - 1) % scenes.size()];
}

void BeginScene(Round& round) {
  Require(round.PlaysLeftToday() > 0, Code::NoScene, "no scene left today");
  round.player.Add(round.Count("scenes"));
  round.player.Set(round.Count("playsBeforeScene"), round.Plays());
}

void PlayScene(Round& round) { PlayFor(round, round.call.scenario.rounds.at(SceneOf(round)).prizes); }

void DescribeScene(Round& round) {
  const std::string& scene = SceneOf(round);
  // The dispatcher knows the box only by this spelling.
  const std::string name = scene == "daverevi__autogame" ? "daverevi__Autogame" : scene;
  round.details["extensions"][name] = GameRecord(round, round.call.scenario.rounds.at(scene));

  // A window must not promise more plays than the day has left.
  const std::int64_t played = round.Plays() - round.player.Count(round.Count("playsBeforeScene"));
  const auto plays = std::min<std::int64_t>(round.rules.playsPerScene, played + round.PlaysLeftToday());
  round.details["extensions_json"]["subAction"] = Json{{"eachLevelMax", plays}}.dump();
}

// Achievements. The request does not say which box was reached, so they are taken to come in order. The game's bar
// starts from zero with every run, which is also when it sends its begin.

void BeginAchievements(Round& round) { round.player.Set(round.Count("boxes"), 0); }

void OpenAchievementBox(Round& round) {
  const auto& prizes = round.rules.prizes;
  round.CountPlay();
  round.Grant(prizes[round.player.Count(round.Count("boxes")) % prizes.size()]);
  round.player.Add(round.Count("boxes"));
}

void DescribeAchievements(Round& round) {
  const Award& last = round.rules.prizes.back().award;
  round.details["extensions"]["achievement"] = {{"cash", last.asset == Asset::Cash ? last.amount : 0},
                                                {"multiple", round.rules.doubled + 1},
                                                {"points", round.rules.points}};
}

// The sign-in: one prize a day, in order, however far apart the days are.

bool CheckedIn(const Round& round) { return round.PlaysToday() > 0 || round.Plays() >= std::ssize(round.rules.prizes); }

void CheckIn(Round& round) {
  Require(!CheckedIn(round), Code::AlreadyDone, "You have signed in today already.");
  const Prize& prize = round.rules.prizes[round.Plays()];
  round.CountPlay();
  round.Grant(prize);
}

void DescribeCheckIn(Round& round) {
  const bool checked = CheckedIn(round);
  round.details["extensions"]["checkin"] = {
      {"today", std::min<std::int64_t>(round.Plays() + (checked ? 0 : 1), std::ssize(round.rules.prizes))},
      {"check", checked ? 1 : 0},
      {"awards", PrizeRecords(round.rules.prizes)}};
}

// Level gifts: each prize once, its id being its level. The three-day gift is one too, and shares its count with the
// withdrawal that a player may take instead.

std::string GiftCount(const Round& round, const Prize& gift) {
  return round.rules.kind == RoundKind::ThreeDayGift ? counts::kThreeDayGift : round.Count("gift/" + gift.id);
}

void OfferThreeDayGift(Round& round) { NoteThreeDayGiftOffered(round.call, round.player); }

void TakeGift(Round& round) {
  if (round.rules.kind == RoundKind::ThreeDayGift) RequireThreeDayGiftOver(round.call, round.player);
  const auto& gifts = round.rules.prizes;
  const auto gift = std::ranges::find(gifts, std::to_string(IntField(round.Exts(), "level")), &Prize::id);
  Require(gift != gifts.end(), Code::NotOffered, "no gift at this level");
  Require(round.player.Count(GiftCount(round, *gift)) == 0, Code::AlreadyDone, "this gift has been taken");
  round.CountPlay();
  round.Grant(*gift);
  round.player.Add(GiftCount(round, *gift));
}

void DescribeGifts(Round& round) {
  Json& gifts = round.details["extensions"][round.code];
  for (const Prize& gift : round.rules.prizes) {
    const bool taken = round.player.Count(GiftCount(round, gift)) > 0;
    gifts.push_back({{"level", std::stoi(gift.id)},
                     {"award",
                      {{"awardType", gift.award.asset},
                       {"currency", CurrencyName(gift.award.asset)},
                       {"amount", gift.award.Number()}}},
                     {"taked", round.rules.kind == RoundKind::ThreeDayGift ? Json(taken ? 1 : 0) : Json(taken)}});
  }
}

RoundScript ScriptOf(RoundKind kind) {
  switch (kind) {
    case RoundKind::Box:
    case RoundKind::Scratch:
    case RoundKind::Slot:
    case RoundKind::Wheel: break;
    case RoundKind::Multiple: return {BeginScene, PlayScene, DescribeScene};
    case RoundKind::Achievement: return {BeginAchievements, OpenAchievementBox, DescribeAchievements};
    case RoundKind::CheckIn: return {nullptr, CheckIn, DescribeCheckIn};
    case RoundKind::LevelGift: return {nullptr, TakeGift, DescribeGifts};
    case RoundKind::ThreeDayGift: return {OfferThreeDayGift, TakeGift, DescribeGifts};
    case RoundKind::Pieces: return {nullptr, PlayPieces, DescribePieces};
    case RoundKind::Raffle: return {nullptr, BuyTicket, DescribeRaffle};
    case RoundKind::Spin: return {nullptr, PlaySpin, DescribeSpin};
  }
  return {nullptr, PlayGame, DescribeGame};
}

Json Serve(Call& call, RoundScript::Step RoundScript::*step) {
  Round round(call, TextField(call.body, "game"));
  const RoundScript script = ScriptOf(round.rules.kind);
  if (script.*step) (script.*step)(round);
  script.describe(round);
  return round.Reply();
}

}  // namespace

Json BeginRound(Call& call) { return Serve(call, &RoundScript::begin); }

Json EndRound(Call& call) { return Serve(call, &RoundScript::play); }

Json DoubleRound(Call& call) {
  Round round(call, call.name);
  const auto doubling = round.player.TakeDoubling(round.code);
  Require(doubling.has_value(), Code::AlreadyDone, "there is no prize to double");

  const auto [asset, amount] = doubling->award;
  const Award extra{asset, std::llround(static_cast<double>(amount) * round.rules.doubled)};
  round.player.Credit(extra);

  Json reward = ToWire(extra, doubling->prizeId);
  if (round.rules.kind == RoundKind::Spin) {
    // The paid spin's pop-up replaces its amount by this one, which it reads as a whole number.
    reward["total"] = std::to_string(std::llround(Award{asset, amount + extra.amount}.Number()));
  }
  return {{"rewards", Json::array({std::move(reward)})},
          {"balances", Json::array({ToWire({asset, round.player.Balance(asset)})})}};
}

}  // namespace sandbox
