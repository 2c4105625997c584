/*
 * Carries one begin or end request of a game from its rules to its reply. A drawn prize is chosen
 * before the play is counted, since the draw depends on the count, and granted after, since
 * counting clears the doubling that a grant may offer. Members gather what this request changed,
 * and Reply joins them with the player's counts.
 */
#include "sandbox/Round.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

const RoundRules& RulesOf(const Scenario& scenario, const std::string& code) {
  const auto found = scenario.rounds.find(code);
  Require(found != scenario.rounds.end(), Code::NotOffered, "no such game");
  return found->second;
}

Json PacingRule(const Pacing& pacing) {
  return {{"interstitial", pacing.on ? 1 : 0},
          {"interstitialMax", pacing.max},
          {"interstitialClose", pacing.close},
          {"interstitialBegin", pacing.begin}};
}

Json BalanceOf(const Player& player, Asset asset) { return ToWire({asset, player.Balance(asset)}); }

}  // namespace

// The call must hold a player and outlive the round, which refers into it. Looking up exts adds a
// null member to the body where there is none.
Round::Round(Call& call, const std::string& code)
    : call(call), player(*call.player), code(code), rules(RulesOf(call.scenario, code)), m_exts(call.body["exts"]) {}

std::string Round::Count(std::string_view what) const { return fmt::format("round/{}/{}", code, what); }

std::int64_t Round::Plays() const { return player.Count(Count("plays")); }

std::int64_t Round::PlaysToday() const { return player.CountToday(Count("plays")); }

// Stops at zero: 7 plays against a perDay of 5 leave 0, and the level in Reply is then 5.
std::int64_t Round::PlaysLeftToday() const { return std::max<std::int64_t>(rules.perDay - PlaysToday(), 0); }

const Prize& Round::NextPrize(std::span<const Prize> prizes) const {
  std::int64_t total = 0;
  for (const Prize& prize : prizes) total += prize.weight;

  std::int64_t rest = player.Draw(code, Plays(), total);
  // Weights 5, 3 and 2 with a draw of 6 leave 1, then -2, so the second prize wins. The list must
  // not be empty nor the draw reach the total, or there is no prize to return.
  return *std::ranges::find_if(prizes, [&](const Prize& prize) { return (rest -= prize.weight) < 0; });
}

void Round::CountPlay() {
  Require(PlaysLeftToday() > 0, Code::LimitReached, "no plays left today");
  player.Add(Count("plays"));
  player.TakeDoubling(code);
  m_played = true;
}

void Round::Charge(const Award& price) {
  player.Debit(price);
  m_touched.push_back(price.asset);
}

void Round::Grant(const Prize& prize) {
  if (prize.type != Prize::Type::Award) return;
  player.Credit(prize.award);
  // An asset that was charged before moves to the end instead of being listed twice.
  std::erase(m_touched, prize.award.asset);
  m_touched.push_back(prize.award.asset);
  m_rewards.push_back(ToWire(prize.award, prize.id));

  m_doubles = rules.doubled > 0;
  if (m_doubles) player.OfferDoubling(code, {prize.award, prize.id});
}

Json Round::Ads() const {
  const bool video = rules.video && PlaysToday() >= rules.freePerDay;
  // Goes by the plays of all days: with interstitialEvery at 3, the third and the sixth ask for
  // one. The test against 0 also guards the division.
  const bool interstitial = m_played && rules.interstitialEvery > 0 && Plays() % rules.interstitialEvery == 0;
  const Json ads = {{"video", video ? 1 : 0}, {"interstitial", interstitial ? 1 : 0}, {"natives", 0}};
  return {{"preload", ads}, {"expectation", ads}, {"reality", ads}};
}

// The settle dialog shows the last balance of the list beside the prize, so the list holds only what changed and ends
// with the prize's own asset.
Json Round::Balances() const {
  Json balances = Json::array();
  for (const Asset asset : m_touched) balances.push_back(BalanceOf(player, asset));
  return balances;
}

Json Round::Reply() const {
  Json adv = {{"ads", Ads()},
              {"balances", Balances()},
              {"total", rules.perDay},
              {"level", rules.perDay - PlaysLeftToday()},
              {"ttl", kSecondsPerDay - call.now.LocalSeconds() % kSecondsPerDay},
              {"doubled", Doubles() ? rules.doubled : 0.0},
              {"begin_countdown", std::to_string(rules.beginCountdown)},
              {"play_countdown", std::to_string(rules.playCountdown)},
              {"extensions_json", {{"action", PacingRule(rules.pacing).dump()}, {"subAction", ""}}},
              {"zhanghuyue", Json::array({BalanceOf(player, Asset::Coins), BalanceOf(player, Asset::Cash)})}};
  // The slot machine takes the absence of the list for a losing spin.
  if (!m_rewards.is_null()) adv["rewards"] = m_rewards;
  // Objects merge member by member, so DescribeScene can set subAction and keep the action from
  // above. A null in details would remove its member.
  adv.merge_patch(details);
  return {{"vid", fmt::format("{}-{}", code, Plays())}, {"adv", std::move(adv)}};
}

}  // namespace sandbox
