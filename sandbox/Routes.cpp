/*
 * Finds the endpoint for a request and prepares the call it runs on. Dispatch takes the first row
 * of kRoutes whose method and pattern fit, looks up the player by the token and notes the time of
 * the request, then fills in the name and body and runs the endpoint. Memo, used by endpoints
 * through the call, keeps the last few texts built.
 */
#include "sandbox/Routes.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::size_t kMaxNameLength = 64;

enum class Token { Needed, Optional };

struct Route {
  std::string_view method;
  std::string_view pattern;  ///< `*` stands for a name.
  Json (*endpoint)(Call&);
  // A row that leaves this out demands a player, which endpoints such as BeginRound count on.
  Token token = Token::Needed;
};

// Analytics and ad counts start to flow before the login has been answered.
constexpr Route kRoutes[] = {
    {"POST", "/user/login", LogIn, Token::Optional},
    {"POST", "/ab", ListSwitches, Token::Optional},
    {"POST", "/stat", AcceptAnalytics, Token::Optional},
    {"POST", "/game/statistics", CountAd, Token::Optional},
    {"POST", "/game/config", ListConfigs},
    {"POST", "/game/event/begin", BeginRound},
    {"POST", "/game/event/end", EndRound},
    {"POST", "/game/*/doubled", DoubleRound},
    {"GET", "/game/raffle", ListPastDraws},
    {"POST", "/game/invitation", ListInvitations},
    {"PUT", "/game/invitation", BindInviter},
    {"PUT", "/game/end/*", CountTask},
    {"GET", "/game/recruit", ListPartners},
    {"GET", "/game/recruit/*", DescribePartner},
    {"POST", "/game/recruit", JoinPartner},
    {"POST", "/zhanghu/jiaoyi", Spend},
    {"GET", "/zhanghu/qiaduoshaofan", ListWithdrawOptions},
    {"GET", "/zhanghu/qiafan", ListWithdrawals},
    {"POST", "/zhanghu/qiafan", WithdrawBalance},
    {"POST", "/zhanghu/gudingqiafan", WithdrawPrize},
};

/// If `path` fits `pattern`, what stands for its `*`.
std::optional<std::string_view> Match(std::string_view pattern, std::string_view path) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == path ? std::optional<std::string_view>("") : std::nullopt;

  const std::string_view head = pattern.substr(0, star);
  const std::string_view tail = pattern.substr(star + 1);
  if (path.size() < pattern.size() || !path.starts_with(head) || !path.ends_with(tail)) return std::nullopt;
  return path.substr(head.size(), path.size() - head.size() - tail.size());
}

/// The offline gift pays for world time away from the server, which no clock of the device can fake: a gap that long
/// between two of the player's requests earns the next gift.
void NoteRequest(const Call& call, Player& player) {
  const auto gift = call.scenario.rounds.find(kOfflineGift);
  const std::int64_t last = player.Count(counts::kLastRequestAt);
  // With a playCountdown of 600, requests at 1000 and 1600 earn the gift; a last of 0 means that
  // no request was noted before. The mark is set, not added to, so several long gaps earn one gift
  // until PlayGame clears it.
  if (gift != call.scenario.rounds.end() && last > 0 && call.now.seconds - last >= gift->second.playCountdown) {
    player.Set(counts::kAwayLongEnough, 1);
  }
  player.Set(counts::kLastRequestAt, call.now.seconds);
}

}  // namespace

const std::string& Memo::Get(const std::string& key, const std::function<std::string()>& make) {
  constexpr std::size_t kKept = 4;
  const auto found = std::ranges::find(m_kept, key, &std::pair<std::string, std::string>::first);
  if (found != m_kept.end()) return found->second;
  // Drops the entry made first, even if it was just read. A returned reference lasts only as long
  // as its entry, which goes at the fourth new key after its own.
  if (m_kept.size() == kKept) m_kept.pop_front();
  return m_kept.emplace_back(key, make()).second;
}

Json Dispatch(Call& call, const Exchange& request, const std::string& token) {
  for (const Route& route : kRoutes) {
    const auto name = route.method == request.method ? Match(route.pattern, request.path) : std::nullopt;
    if (!name) continue;

    call.player = call.books.PlayerOfToken(token, call.now);
    // Optional only waives the refusal: a token that is known still gives the endpoint its player.
    Require(call.player || route.token == Token::Optional, Code::Unauthorized, "the access token is missing or stale");
    if (call.player) NoteRequest(call, *call.player);
    Require(name->size() <= kMaxNameLength, Code::BadRequest, "the name in the path is too long");
    call.name = *name;
    call.body = request.method == "GET" ? ParseQuery(request.body) : ParseBody(request.body);
    return route.endpoint(call);
  }
  // A known path with the wrong method ends here too.
  throw Refusal(Code::NotFound, "no such endpoint");
}

}  // namespace sandbox
