/*
 * Lists what a player may withdraw, books withdrawals, shows their history and takes spendings off
 * a balance. Listing and booking share the same tests for used-up options and unmet conditions, so
 * the two agree on what is open. A withdrawal from a balance is booked and then debited; a prize
 * passes the checks of its own kind and is booked without a debit. Whatever is not allowed ends
 * the call with a refusal.
 */
#include "sandbox/Routes.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

/// The wire's `tixianleixing`. Withdrawals from either balance are booked as `Balance`, as the history asks for them.
enum class Kind { Balance = 0, CoinBalance = 1, ThreeDayGift = 2, Invite = 3, GiftCard = 4, NewUser = 5 };

constexpr int kUnderReview = 1;
// Counted in bytes, so an account with non-ASCII letters reaches it with fewer characters.
constexpr std::size_t kMaxAccountLength = 254;
constexpr const char* kGiftCardMethod = "giftcard-amazon";
constexpr const char* kTagMethod = "CashApp";  // The one method whose account is no e-mail address.

/// One list of options, and where its withdrawals are booked.
struct Offer {
  Kind kind;
  Asset asset;
  // A reference, so the list must live as long as the offer is in use.
  const WithdrawLists::List& options;
};

// No amount is given, so prizes of every size count together, unlike in `UsedUp`.
std::int64_t PrizesWithdrawn(const Player& player, Kind kind) {
  return player.CountWithdrawals(static_cast<int>(kind), static_cast<int>(Asset::Cash));
}

// `times` of 0 sets no limit. With 1, a single booking of the same kind, asset and amount closes
// the option. The asset matters because cash and coin withdrawals share the kind `Balance`.
bool UsedUp(const Player& player, const Offer& offer, const WithdrawOption& option) {
  return option.times > 0 && player.CountWithdrawals(static_cast<int>(offer.kind), static_cast<int>(offer.asset),
                                                     option.cents) >= option.times;
}

// An option without conditions passes, as `all_of` is true for an empty list.
bool MeetsConditions(const Player& player, const WithdrawOption& option) {
  return std::ranges::all_of(option.conditions,
                             [&](const Condition& each) { return player.Count(each.count) >= each.target; });
}

Json ConditionsRecord(const Player& player, const WithdrawOption& option) {
  Json conditions = Json::array();
  for (const Condition& each : option.conditions) {
    // The progress stops at the target: a count of 7 towards 5 is sent as 5.
    conditions.push_back({{"target", each.target},
                          {"status", std::min<std::int64_t>(player.Count(each.count), each.target)},
                          {"msg", each.text}});
  }
  return {{"match", MeetsConditions(player, option)}, {"conditions", std::move(conditions)}};
}

/// One record for each amount and method, leaving out what the player has used up.
Json OptionRecords(const Player& player, const Offer& offer) {
  Json records = Json::array();
  for (const WithdrawOption& option : offer.options) {
    if (UsedUp(player, offer, option)) continue;
    // Built once per option and copied into the record of each method, so an option with three
    // methods gives three records with equal conditions.
    const Json conditions = ConditionsRecord(player, option);
    for (const std::string& method : option.methods) {
      records.push_back({{"zhifufangshi", method},
                         {"total", Cents(option.cents).Number()},
                         {"cost", option.coins},
                         {"times", option.times},
                         {"few_flag", option.times > 0 ? 1 : 0},
                         {"costType", offer.asset},
                         {"symbol", "$"},
                         {"extensions", conditions}});
    }
  }
  return records;
}

Asset BalanceAsset(const Json& request) {
  // The cast accepts whatever number the client sends, so the value must be checked before it is
  // used as an asset.
  const Asset asset{IntField(request, "zichanleixing")};
  Require(asset == Asset::Coins || asset == Asset::Cash, Code::BadRequest, "zichanleixing must be 0 or 8");
  return asset;
}

void CheckAccount(const std::string& account, const std::string& method) {
  const bool isBlank = account.find_first_not_of(" \t\r\n") == std::string::npos;
  Require(!isBlank && account.size() <= kMaxAccountLength, Code::BadRequest, "the account is empty or too long");
  const std::size_t at = account.find('@');
  // Only the shape is tested, with something on both sides of the first `@`: `a@b` passes, `@b`
  // and `a@` do not. The length and blank tests above apply to the tag method too.
  const bool isMail = at != std::string::npos && at > 0 && at + 1 < account.size();
  Require(isMail || method == kTagMethod, Code::BadRequest, "the account must be an e-mail address");
}

/// Books the request as under review if `offer` allows it, and returns the option that it names.
const WithdrawOption& Book(Call& call, const Offer& offer) {
  Player& player = *call.player;
  const auto amount = Award::FromNumber(Asset::Cash, NumberField(call.body, "total"));
  Require(amount.has_value(), Code::BadRequest, "total must be a whole number of cents");
  // The match is made in whole cents, so it is exact. If two options had the same amount, the
  // first would be taken.
  const auto option = std::ranges::find(offer.options, amount->amount, &WithdrawOption::cents);
  Require(option != offer.options.end(), Code::NotOffered, "this amount is not offered");

  const std::string method = TextField(call.body, "zhifufangshi");
  // The method must belong to the option just found; being listed for another amount does not
  // help.
  Require(std::ranges::count(option->methods, method) > 0, Code::NotOffered, "this method is not offered");
  CheckAccount(TextField(call.body, "shoukuanzhanghao"), method);
  Require(!UsedUp(player, offer, *option), Code::AlreadyDone, "this amount cannot be withdrawn again");
  Require(MeetsConditions(player, *option), Code::ConditionsNotMet, "the conditions are not met");

  // The checks of this function all come before this point, so a request that one of them refuses
  // leaves no record.
  player.Book(Withdrawal{.kind = static_cast<int>(offer.kind),
                         .asset = static_cast<int>(offer.asset),
                         .cents = option->cents,
                         .method = method,
                         .time = call.now.seconds});
  // This refers into `offer.options`, so a caller that reads it must keep that list alive.
  return *option;
}

}  // namespace

std::int64_t InviteCashOutsMade(const Player& player) { return PrizesWithdrawn(player, Kind::Invite); }

// Only spending: a client that could credit itself would make the books worthless.
Json Spend(Call& call) {
  const std::string currency = TextField(call.body, "currency");
  const Asset asset = currency == CurrencyName(Asset::Cash) ? Asset::Cash : Asset::Coins;
  // Any name but that of cash was taken for coins above; comparing again refuses a name that is
  // neither.
  Require(currency == CurrencyName(asset), Code::BadRequest, "currency must be GOLD or USD");
  // A price arrives as a negative total: -250 coins become a price of 250.
  const auto price = Award::FromNumber(asset, -NumberField(call.body, "total"));
  Require(price.has_value(), Code::BadRequest, "total must be minus a whole number of coins or cents");

  call.player->Debit(*price);
  // Counted after the debit, so a debit that throws adds no spend.
  call.player->Add(counts::kSpends);
  return {{"currency", currency},
          {"total", Award{asset, call.player->Balance(asset)}.Text()},
          {"zichanleixing", std::to_string(static_cast<int>(asset))}};
}

// Both balance lists go out under the kind `Balance`, told apart by their asset. Gift cards have
// no list here, since `WithdrawPrize` makes their one option itself.
Json ListWithdrawOptions(Call& call) {
  const WithdrawLists& lists = call.scenario.withdraw;
  const Player& player = *call.player;
  return {{"CASH", OptionRecords(player, {Kind::Balance, Asset::Cash, lists.cash})},
          {"COIN", OptionRecords(player, {Kind::Balance, Asset::Coins, lists.coin})},
          {"MICRO", OptionRecords(player, {Kind::ThreeDayGift, Asset::Cash, lists.threeDayGift})},
          {"INVITE", OptionRecords(player, {Kind::Invite, Asset::Cash, lists.invite})},
          {"NEWEST", OptionRecords(player, {Kind::NewUser, Asset::Cash, lists.newUser})}};
}

// Returns JSON text that is still open at its end, for the caller to complete. The key holds the
// number of withdrawals and the newest one, so a new booking leads to a new text and nothing has
// to be cleared.
const std::string& ListedWithdrawals(Memo& memo, const Player& player, int kind, int asset) {
  const auto [count, newest] = player.WithdrawalsMade();
  const auto history = [&] {
    Json list = Json::array();
    std::int64_t cents = 0;
    for (const Withdrawal& made : player.Withdrawals(kind, asset)) {
      cents += made.cents;
      list.push_back({{"id", std::to_string(made.id)},
                      {"zichanleixing", made.asset},
                      {"zhifufangshi", made.method},
                      {"total", Cents(made.cents).Number()},
                      {"status", kUnderReview},
                      {"tixianshijian", std::to_string(made.time)}});
    }
    std::string text = Dump(Json{{"total", Cents(cents).Number()}, {"list", std::move(list)}});
    // Takes off the closing brace, so that `ListWithdrawals` can append one more member.
    text.pop_back();
    return text;
  };
  return memo.Get(fmt::format("withdrawals {} {} {} {} {}", player.UserId(), kind, asset, count, newest), history);
}

Json ListWithdrawals(Call& call) {
  const Kind asked{IntField(call.body, "tixianleixing")};
  // `WithdrawBalance` never books under `CoinBalance`, so a question for it is answered from
  // `Balance`, and the asset picks out the coins.
  const Kind kind = asked == Kind::CoinBalance ? Kind::Balance : asked;
  const Asset asset = BalanceAsset(call.body);
  const Player& player = *call.player;
  // The balances also change without a withdrawal, so they stay out of the remembered text and are
  // joined to it for each reply.
  const std::string& listed = ListedWithdrawals(call.memo, player, static_cast<int>(kind), static_cast<int>(asset));
  // As text, since copying and writing out a list of many thousand records takes longer than a client waits.
  call.text = fmt::format(R"({},"zhanghuyue":{}}})", listed, Dump(Accounts(player)));
  return {};
}

Json WithdrawBalance(Call& call) {
  const WithdrawLists& lists = call.scenario.withdraw;
  const Asset asset = BalanceAsset(call.body);
  const bool inCash = asset == Asset::Cash;
  const WithdrawOption& option = Book(call, {Kind::Balance, asset, inCash ? lists.cash : lists.coin});
  // Cash pays the amount itself, coins the option's price: a coin option of 100 cents that costs
  // 5000 coins is booked as 100 cents and debited as 5000 coins.
  call.player->Debit({asset, inCash ? option.cents : option.coins});
  return {};
}

// A prize touches no balance. The tasks behind the two one-time prizes are counted on the device, so all that the
// server can hold a player to is taking each of them once.
Json WithdrawPrize(Call& call) {
  const WithdrawLists& lists = call.scenario.withdraw;
  Player& player = *call.player;
  const Kind kind{IntField(call.body, "tixianleixing")};
  const std::int64_t made = PrizesWithdrawn(player, kind);
  // The option returned by `Book` is dropped here, so a list that exists just for the call, as for
  // the gift card, leaves no dangling reference.
  const auto book = [&](const WithdrawLists::List& options) { Book(call, {kind, Asset::Cash, options}); };

  switch (kind) {
    case Kind::ThreeDayGift:
      Require(player.Count(counts::kThreeDayGift) == 0, Code::AlreadyDone, "the three-day gift has been taken");
      player.Add(counts::kThreeDayGift);
      book(lists.threeDayGift);
      RequireThreeDayGiftOver(call, player);
      RequireThreeDayGiftEarned(call, player);
      return {};
    case Kind::Invite:
      // `made` was read before booking: with three cash-outs earned and two made, one more passes
      // and the next is refused.
      Require(made < InviteCashOutsEarned(call), Code::ConditionsNotMet, "too few friends have finished");
      book(lists.invite);
      return {};
    case Kind::GiftCard:
      Require(made < player.Count(counts::kGiftCards), Code::ConditionsNotMet, "there is no gift card to claim");
      book({{.cents = kGiftCardCents, .methods = {kGiftCardMethod}}});
      return {};
    case Kind::NewUser:
      // One withdrawal of whatever amount closes the whole list, whereas `UsedUp` would close just
      // that amount.
      Require(made == 0, Code::AlreadyDone, "the new-user withdrawal has been made");
      book(lists.newUser);
      return {};
    // The balance kinds end here as well, since they need the debit made by `WithdrawBalance`.
    default: throw Refusal(Code::NotOffered, "no such kind of withdrawal");
  }
}

}  // namespace sandbox
