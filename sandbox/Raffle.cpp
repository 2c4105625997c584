#include "sandbox/Round.h"

namespace sandbox {
namespace {

constexpr std::int64_t kFirstNumber = 1001;

std::int64_t Period(const RaffleDraw& draw) { return draw.hours * kSecondsPerHour; }

/// Draws fall on whole multiples of their period, counted in local time.
std::int64_t NextDrawTime(const RaffleDraw& draw, Moment now) {
  return now.seconds + Period(draw) - now.LocalSeconds() % Period(draw);
}

/// The figure that the page's count of participants approaches as the draw comes near.
std::int64_t Entrants(const RaffleDraw& draw) { return (std::int64_t{draw.hours} + 1) * draw.crowd; }

/// The day and hour of the draw, such as "01-31 18:00".
std::string RoundLabel(std::int64_t endsAt, Moment now) {
  constexpr std::size_t kYear = sizeof "2030-" - 1;
  constexpr std::size_t kLabel = sizeof "01-31 18:00" - 1;
  return DateTimeText(endsAt + now.utcOffset).substr(kYear, kLabel);
}

std::optional<Ticket> CurrentTicket(const Round& round, const RaffleDraw& draw) {
  const std::int64_t endsAt = NextDrawTime(draw, round.call.now);
  for (const Ticket& ticket : round.player.Tickets()) {
    if (ticket.raffle == draw.id && ticket.endsAt == endsAt) return ticket;
  }
  return std::nullopt;
}

const RaffleDraw* FindDraw(const Scenario& scenario, int id) {
  for (const auto& [code, rules] : scenario.rounds) {
    const auto draw = std::ranges::find(rules.draws, id, &RaffleDraw::id);
    if (draw != rules.draws.end()) return &*draw;
  }
  return nullptr;
}

Json SpinCell(const Prize& prize) {
  const bool isGiftCard = prize.type == Prize::Type::GiftCard;
  const Award worth = isGiftCard ? Cents(kGiftCardCents) : prize.award;
  return {{"id", prize.id},
          {"type", isGiftCard ? "AMAZON_GIFTCARD" : CurrencyName(worth.asset)},
          {"amount", static_cast<std::int64_t>(worth.Number())},
          {"title", prize.title},
          {"icon", prize.icon}};
}

}  // namespace

void BuyTicket(Round& round) {
  const auto& draws = round.rules.draws;
  const auto draw = std::ranges::find(draws, TextField(round.Exts(), "raffleId"),
                                      [](const RaffleDraw& each) { return std::to_string(each.id); });
  Require(draw != draws.end(), Code::NotOffered, "no such draw");
  Require(!CurrentTicket(round, *draw), Code::AlreadyDone, "one ticket a draw");
  round.CountPlay();
  round.Charge(Cents(draw->cents));

  const auto number = [&](const char* which) {
    return kFirstNumber + round.player.Draw(round.Count(which), round.Plays(), Entrants(*draw));
  };
  round.player.Book(
      Ticket{draw->id, NextDrawTime(*draw, round.call.now), draw->cents, number("ticket"), number("winner")});
}

void DescribeRaffle(Round& round) {
  const Moment now = round.call.now;
  Json raffles = Json::array();
  for (const RaffleDraw& draw : round.rules.draws) {
    const auto ticket = CurrentTicket(round, draw);
    raffles.push_back({{"id", draw.id},
                       {"title", draw.title},
                       {"icon", draw.icon},
                       {"cost", Cents(draw.cents).Number()},
                       {"inteval", draw.hours},
                       {"round", RoundLabel(NextDrawTime(draw, now), now)},
                       {"npc", draw.crowd},
                       {"ttl", NextDrawTime(draw, now) - now.seconds},
                       {"no", ticket ? std::to_string(ticket->number) : ""}});
  }
  round.details["extensions"][round.code]["raffles"] = std::move(raffles);
}

Json ListPastDraws(Call& call) {
  Json records = Json::array();
  for (const Ticket& ticket : call.player->Tickets()) {
    const RaffleDraw* draw = FindDraw(call.scenario, ticket.raffle);
    if (!draw || ticket.endsAt > call.now.seconds) continue;
    records.push_back({{"id", std::to_string(draw->id)},
                       {"title", draw->title},
                       {"icon", draw->icon},
                       {"cost", Cents(ticket.cents).Text()},
                       {"round", RoundLabel(ticket.endsAt, call.now)},
                       {"participated", std::to_string(Entrants(*draw))},
                       {"no", std::to_string(ticket.number)},
                       {"luckyNo", std::to_string(ticket.luckyNumber)}});
  }
  return records;
}

void PlaySpin(Round& round) {
  const Prize& prize = round.NextPrize(round.rules.prizes);
  round.CountPlay();
  round.Charge(Cents(round.rules.costCents));
  round.Grant(prize);
  if (prize.type == Prize::Type::GiftCard) round.player.Add(counts::kGiftCards);
  round.details["extensions"][round.code]["spin"] = SpinCell(prize);
}

void DescribeSpin(Round& round) {
  Json cells = Json::array();
  for (const Prize& prize : round.rules.prizes) cells.push_back(SpinCell(prize));
  round.details["extensions"][round.code].update(
      {{"cost", Cents(round.rules.costCents).Number()}, {"spins", std::move(cells)}});
  // This pop-up alone reads `doubled` as the whole factor, not as the extra.
  if (round.Doubles()) round.details["doubled"] = round.rules.doubled + 1;
}

}  // namespace sandbox
