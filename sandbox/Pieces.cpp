#include "sandbox/Round.h"

namespace sandbox {
namespace {

enum class Status { NotStarted = 0, Running = 1, Expired = 2 };

constexpr const char* kBubbles = "bubbles";
constexpr const char* kSpins = "spins";

// The client counts its cool-down in whole seconds of its own.
constexpr std::int64_t kCoolDownSlack = 1;

std::int64_t FirstDay(const Round& round) {
  return round.player.Registered().Day() + round.rules.campaign.startsAfterDays;
}

Status StatusOf(const Round& round) {
  const std::int64_t day = round.call.now.Day() - FirstDay(round);
  if (day < 0) return Status::NotStarted;
  return day < round.rules.campaign.days ? Status::Running : Status::Expired;
}

std::string PieceCount(const Round& round, const std::string& collectable) {
  return round.Count("piece/" + collectable);
}

const char* TypeName(const Prize& cell) {
  if (cell.type == Prize::Type::Piece) return "MATERIAL";
  if (cell.type == Prize::Type::Surprise) return "RANDOM";
  return cell.award.asset == Asset::Props ? "PROPERTY" : CurrencyName(cell.award.asset);
}

Json CellRecord(const Prize& cell) {
  return {{"id", cell.id}, {"type", TypeName(cell)}, {"title", cell.title}, {"icon", cell.icon}};
}

Json ModuleRecord(const Round& round, const char* name, const PieceModule& module) {
  Json cells = Json::array();
  for (const Prize& cell : module.cells) cells.push_back(CellRecord(cell));
  return {{"interval", module.interval},
          {"level", round.player.CountToday(round.Count(name))},
          {"levels", module.perDay},
          {"pieces", std::move(cells)}};
}

void CountModulePlay(Round& round, const char* name, const PieceModule& module) {
  const std::string plays = round.Count(name);
  const std::string lastPlay = plays + "/time";
  const std::int64_t now = round.call.now.seconds;
  const std::int64_t waited = now - round.player.Count(lastPlay);
  Require(round.player.CountToday(plays) < module.perDay, Code::LimitReached, "no plays left today");
  Require(waited + kCoolDownSlack >= module.interval, Code::LimitReached, "too soon after the last play");
  round.player.Add(plays);
  round.player.Set(lastPlay, now);
  round.CountPlay();
}

const Prize& TappedBubble(const PieceModule& bubbles, const std::string& id) {
  const auto cell = std::ranges::find(bubbles.cells, id, &Prize::id);
  Require(cell != bubbles.cells.end(), Code::NotOffered, "no such bubble");
  return *cell;
}

/// A surprise turns into one of the module's other prizes, and keeps its own id for the light to stop on.
Prize Reveal(const Round& round, const PieceModule& module, const Prize& cell) {
  if (cell.type != Prize::Type::Surprise) return cell;
  std::vector<Prize> others = module.cells;
  std::erase_if(others, [](const Prize& other) { return other.type == Prize::Type::Surprise; });
  Prize prize = round.NextPrize(others);
  prize.id = cell.id;
  return prize;
}

}  // namespace

void PlayPieces(Round& round) {
  Require(StatusOf(round) == Status::Running, Code::NotOffered, "the activity is not running");
  const std::string bubble = TextField(round.Exts(), "pieceId");
  const bool isSpin = bubble.empty();
  const PieceModule& module = isSpin ? round.rules.campaign.spins : round.rules.campaign.bubbles;

  CountModulePlay(round, isSpin ? kSpins : kBubbles, module);
  const Prize prize = Reveal(round, module, isSpin ? round.NextPrize(module.cells) : TappedBubble(module, bubble));
  round.Grant(prize);
  if (prize.type == Prize::Type::Piece) round.player.Add(PieceCount(round, prize.piece));
  round.details["extensions"]["pieces"]["reward"] = CellRecord(prize);
}

void DescribePieces(Round& round) {
  const PieceCampaign& campaign = round.rules.campaign;
  Json collectables = Json::array();
  for (const Collectable& whole : campaign.collectables) {
    const auto taken = std::min<std::int64_t>(round.player.Count(PieceCount(round, whole.id)), whole.target);
    collectables.push_back({{"type", "MATERIAL"},
                            {"id", whole.id},
                            {"title", whole.title},
                            {"icon", whole.icon},
                            {"target", whole.target},
                            {"taked", taken}});
  }

  round.details["extensions"]["pieces"].update({{"begin", DateText(FirstDay(round))},
                                                {"finish", DateText(FirstDay(round) + campaign.days - 1)},
                                                {"status", StatusOf(round)},
                                                {"daverevis", ModuleRecord(round, kBubbles, campaign.bubbles)},
                                                {"spins", ModuleRecord(round, kSpins, campaign.spins)},
                                                {"pieces", std::move(collectables)}});
  round.details["extensions_json"]["subAction"] =
      Json{{"begin_countdown", round.rules.beginCountdown}, {"play_countdown", round.rules.playCountdown}}.dump();
}

}  // namespace sandbox
