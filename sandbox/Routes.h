#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "sandbox/Books.h"
#include "sandbox/Refusal.h"
#include "sandbox/Scenario.h"
#include "sandbox/Wire.h"

namespace sandbox {

/// JSON text that takes long to build, kept while what it shows stands: a long withdraw history is asked for again and
/// again.
class Memo {
 public:
  /// What is kept under `key`, or what `make` makes, kept under it from now on.
  const std::string& Get(const std::string& key, const std::function<std::string()>& make);

 private:
  /// The latest few, since a key tells one state of the books that the next change leaves behind.
  std::deque<std::pair<std::string, std::string>> m_kept;
};

/// One request on its way through an endpoint.
struct Call {
  const Scenario& scenario;
  Books& books;
  Memo& memo;
  Moment now;
  std::uint64_t seed = 0;
  /// A device that the books do not know joins the player who logged in last.
  bool shareAccount = false;

  Json body;
  std::string name;              ///< The game code or task id in the path, where there is one.
  std::optional<Player> player;  ///< Always there for an endpoint that needs a token.
  /// The `data` of the reply as JSON text, where an endpoint made it so, in place of what it returns.
  std::optional<std::string> text;
};

/// Runs the request's endpoint and returns the `data` of its reply. Throws `Refusal`.
[[nodiscard]] Json Dispatch(Call& call, const Exchange& request, const std::string& token);

// Login.cpp
Json LogIn(Call& call);
Json ListSwitches(Call& call);
Json ListConfigs(Call& call);
Json AcceptAnalytics(Call& call);
Json CountAd(Call& call);
/// The coin and cash balances, as the login and the history carry them.
[[nodiscard]] Json Accounts(const Player& player);

// Rounds.cpp
Json BeginRound(Call& call);
Json EndRound(Call& call);
Json DoubleRound(Call& call);

// Raffle.cpp
Json ListPastDraws(Call& call);

// ThreeDayGift.cpp
void NoteThreeDayGiftOffered(const Call& call, Player& player);
/// Refuses before 72 hours of the sandbox's time since the offer.
void RequireThreeDayGiftOver(const Call& call, const Player& player);
/// Refuses a dollar's worth of tasks that the days since the offer cannot hold.
void RequireThreeDayGiftEarned(const Call& call, const Player& player);

// Invitations.cpp
Json ListInvitations(Call& call);
Json BindInviter(Call& call);
Json CountTask(Call& call);
/// How many invite cash-outs the player's friends have earned so far, made or not.
[[nodiscard]] std::int64_t InviteCashOutsEarned(const Call& call);

// Partners.cpp
Json ListPartners(Call& call);
Json DescribePartner(Call& call);
Json JoinPartner(Call& call);

// Withdrawals.cpp
Json Spend(Call& call);
Json ListWithdrawOptions(Call& call);
Json ListWithdrawals(Call& call);
Json WithdrawBalance(Call& call);
Json WithdrawPrize(Call& call);
[[nodiscard]] std::int64_t InviteCashOutsMade(const Player& player);
/// The history of one kind and asset as JSON text without its closing brace, built once for each state of the
/// player's withdrawals.
const std::string& ListedWithdrawals(Memo& memo, const Player& player, int kind, int asset);

}  // namespace sandbox
