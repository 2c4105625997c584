#pragma once

#include <span>

#include "sandbox/Routes.h"

namespace sandbox {

/// A begin or end request for one game code: the steps that all kinds of round share, and the reply they build up.
class Round {
 public:
  /// Refuses a code that the scenario does not offer.
  Round(Call& call, const std::string& code);

  const Call& call;
  Player& player;
  const std::string code;
  const RoundRules& rules;

  /// The name of one of this round's own counts.
  [[nodiscard]] std::string Count(std::string_view what) const;

  /// The request's `exts`; null if it has none.
  [[nodiscard]] const Json& Exts() const { return m_exts; }

  [[nodiscard]] std::int64_t Plays() const;
  [[nodiscard]] std::int64_t PlaysToday() const;
  [[nodiscard]] std::int64_t PlaysLeftToday() const;

  /// The prize, by weight, that the next play wins. It stays the same until that play is counted.
  [[nodiscard]] const Prize& NextPrize(std::span<const Prize> prizes) const;

  /// Counts a play, or refuses it at the day's limit. The previous prize can no longer be doubled.
  void CountPlay();

  void Charge(const Award& price);

  /// Credits a prize that is an award, and offers to double it if the rules do.
  void Grant(const Prize& prize);

  [[nodiscard]] bool Doubles() const { return m_played ? m_doubles : rules.doubled > 0; }

  /// The reply's `data`. Its counts and its need of a video are those of the next play.
  [[nodiscard]] Json Reply() const;

  /// Members of the reply's `adv` that the kind of round adds or replaces.
  Json details = Json::object();

 private:
  [[nodiscard]] Json Ads() const;
  [[nodiscard]] Json Balances() const;

  const Json& m_exts;
  bool m_played = false;
  bool m_doubles = false;
  std::vector<Asset> m_touched;
  Json m_rewards;
};

/// How one kind of round is served. `begin` may be absent; `describe` runs last, for a begin and an end alike.
struct RoundScript {
  using Step = void (*)(Round&);
  Step begin = nullptr;
  Step play = nullptr;
  Step describe = nullptr;
};

// Pieces.cpp
void PlayPieces(Round& round);
void DescribePieces(Round& round);

// Raffle.cpp
void BuyTicket(Round& round);
void DescribeRaffle(Round& round);
void PlaySpin(Round& round);
void DescribeSpin(Round& round);

}  // namespace sandbox
