/*
 * Checks how Judge tells from the server's books whether something sent earlier was carried out.
 * Each Case gives the kind of stake, what the client knew beforehand and what the books show now;
 * the single test body turns these into a Before and a WithdrawRecordData and compares the
 * verdict. Withdrawals are recognised by their record, the other kinds by how the balances moved.
 */
#include "sdk/core/server/Ledger.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using namespace Quobin::SDK;
using namespace Quobin::SDK::Server;

constexpr std::int64_t kSent = 1'700'000'000;

// The asset type 8 is also the one in Record and the one Accounts gives to USD, so the cases
// differ just in amount, method, id and date.
Stake::Withdrawal PayPal(std::int64_t cents) {
  return {.history = {.zichanleixing = 8}, .total = Money::FromCents(cents), .method = "Paypal"};
}

// The total is a float in dollars, so 30 cents arrive as 0.3f and must still match the exact cents
// of the stake.
WithdrawRecordItemData Record(std::string id, std::int64_t cents, std::string method, std::string date) {
  return {.id = std::move(id),
          .zichanleixing = 8,
          .zhifufangshi = std::move(method),
          .total = static_cast<float>(cents) / 100,
          .status = 1,
          .tixianshijian = std::move(date)};
}

// A date as the books hold it: seconds as text, counted from the moment of sending. Three more
// digits at its end turn it into milliseconds.
std::string At(std::int64_t seconds) { return std::to_string(kSent + seconds); }

std::vector<UserAccount> Accounts(std::int64_t coins, std::int64_t cents) {
  return {{.zichanleixing = 0, .currency = "GOLD", .total = static_cast<double>(coins)},
          {.zichanleixing = 8, .currency = "USD", .total = static_cast<double>(cents) / 100}};
}

// The cases fill this by position, so a field that is added or moved shifts the values in the
// whole table.
struct Case {
  const char* name;
  Stake::Kind kind;
  /// What the client knew before it went out.
  std::optional<std::int64_t> sentAt;
  // Ids the client had already seen. Such a record belongs to an earlier cash-out, even if amount
  // and method agree.
  std::vector<std::string> known;
  std::int64_t coinsBefore, centsBefore;
  /// What the books show.
  std::vector<WithdrawRecordItemData> records;
  std::int64_t coinsAfter, centsAfter;
  // Booked means the books bear the stake out, Unseen that they show no trace of it. Unclear is
  // for a balance that moved by some other amount, or a prize that would not have moved one.
  Verdict verdict;
};

class JudgeTest : public testing::TestWithParam<Case> {};

TEST_P(JudgeTest, TellsFromTheBooksAndWhatWasKnownBefore) {
  const Case& row = GetParam();
  // Money counts hundredths, so whole coins are multiplied by 100 to stand beside the cents.
  const Before before{.sentAt = row.sentAt,
                      .balances = {{eCurrency::GOLD, Money::FromCents(row.coinsBefore * 100)},
                                   {eCurrency::USD, Money::FromCents(row.centsBefore)}},
                      .known = [&](const std::string& id) { return std::ranges::count(row.known, id) > 0; }};
  const WithdrawRecordData books{.list = row.records, .zhanghuyue = Accounts(row.coinsAfter, row.centsAfter)};
  EXPECT_EQ(Judge(row.kind, before, books), row.verdict);
}

// At a cost of 400, 1000 coins must become 600; 500 or 1100 means that something else moved them
// too.
const Stake::Spend kHints{.currency = eCurrency::GOLD, .cost = Money::FromCents(400 * 100)};
// The prize of 120 is paid once more: 1120 becomes 1240, whereas 1740 fits no such gain.
const Stake::Doubling kDoubled{.currency = eCurrency::GOLD, .gain = Money::FromCents(120 * 100)};
/// Rounds whose prize the server told before the end went out.
const Stake::Round kPropPrize{{.zichanleixing = 2, .currency = "LUCKY_SLOT", .total = "2"}};
const Stake::Round kCoinPrize{{.zichanleixing = 0, .currency = "GOLD", .total = "60"}};
/// Wheels whose slices are known, one of which the end draws.
const Balances kCoinSlice{.zichanleixing = 0, .currency = "GOLD", .total = "60"};
// The prize is left empty and the possible slices follow. If no balance moves, the single prop
// slice may have been drawn, so the verdict is Unclear.
const Stake::Round kOnePropSlice{{}, {kCoinSlice, {.zichanleixing = 2, .currency = "LUCKY_SLOT", .total = "2"}}};
// With two different prop slices, unmoved balances are judged Unseen instead.
const Stake::Round kTwoPropSlices{{},
                                  {kCoinSlice,
                                   {.zichanleixing = 2, .currency = "LUCKY_SLOT", .total = "2"},
                                   {.zichanleixing = 2, .currency = "LUCKY_SLOT", .total = "5"}}};

// A new record with the right amount and method still counts when dated a second before the
// sending, but not three. An unreadable date or an unknown sending time leaves it Unseen. A spend
// looks at its own currency, so moving cash does not matter to it, while a round or doubling with
// no known prize is Booked as soon as a balance moves. The names become part of the test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeTest,
    testing::Values(
        Case{"ItsOwnNewRecord",
             PayPal(30),
             kSent,
             {"1"},
             0,
             0,
             {Record("2", 30, "Paypal", At(1)), Record("1", 30, "Paypal", At(-5))},
             0,
             0,
             Verdict::Booked},
        Case{"AnEarlierCashOutsRecordThatWasKnown",
             PayPal(30),
             kSent,
             {"1"},
             0,
             0,
             {Record("1", 30, "Paypal", At(-1))},
             0,
             0,
             Verdict::Unseen},
        Case{"AnUnknownRecordFromBeforeItWentOut",
             PayPal(30),
             kSent,
             {},
             0,
             0,
             {Record("1", 30, "Paypal", At(-3))},
             0,
             0,
             Verdict::Unseen},
        Case{"AnUnknownRecordWithinTheLoginsWholeSecond",
             PayPal(30),
             kSent,
             {},
             0,
             0,
             {Record("1", 30, "Paypal", At(-1))},
             0,
             0,
             Verdict::Booked},
        Case{"ARecordInMilliseconds",
             PayPal(30),
             kSent,
             {},
             0,
             0,
             {Record("1", 30, "Paypal", At(4) + "123")},
             0,
             0,
             Verdict::Booked},
        Case{"ARecordOfAnotherAmountOrMethod",
             PayPal(30),
             kSent,
             {},
             0,
             0,
             {Record("1", 50, "Paypal", At(1)), Record("2", 30, "CashApp", At(1))},
             0,
             0,
             Verdict::Unseen},
        Case{
            "AnUndatedRecord", PayPal(30), kSent, {}, 0, 0, {Record("1", 30, "Paypal", "soon")}, 0, 0, Verdict::Unseen},
        Case{"NoServerTimeToDateItBy",
             PayPal(30),
             std::nullopt,
             {},
             0,
             0,
             {Record("1", 30, "Paypal", At(1))},
             0,
             0,
             Verdict::Unseen},
        Case{"ASpendOfExactlyItsCost", kHints, kSent, {}, 1000, 0, {}, 600, 0, Verdict::Booked},
        Case{"ASpendThatMovedNothing", kHints, kSent, {}, 1000, 0, {}, 1000, 0, Verdict::Unseen},
        Case{"ASpendWhileAnotherDeviceSpent", kHints, kSent, {}, 1000, 0, {}, 500, 0, Verdict::Unclear},
        Case{"ASpendWhileAnotherDeviceEarned", kHints, kSent, {}, 1000, 0, {}, 1100, 0, Verdict::Unclear},
        Case{"ASpendWhileOnlyCashMoved", kHints, kSent, {}, 1000, 0, {}, 1000, 30, Verdict::Unseen},
        Case{"ADoublingOfExactlyItsGain", kDoubled, kSent, {}, 1120, 0, {}, 1240, 0, Verdict::Booked},
        Case{"ADoublingWhileTheServerMovedCoins", kDoubled, kSent, {}, 1120, 0, {}, 1740, 0, Verdict::Unclear},
        Case{"ADoublingThatMovedNothing", kDoubled, kSent, {}, 1120, 0, {}, 1120, 0, Verdict::Unseen},
        Case{"ADoublingOfAnUnknownPrize", Stake::Doubling{}, kSent, {}, 1120, 0, {}, 1120, 5, Verdict::Booked},
        Case{"ARoundThatMovedABalance", Stake::Round{}, kSent, {}, 0, 95, {}, 0, 100, Verdict::Booked},
        Case{"ARoundThatMovedNothing", Stake::Round{}, kSent, {}, 0, 95, {}, 0, 95, Verdict::Unseen},
        Case{"ADoublingOfAProp",
             Stake::Doubling{eCurrency::LUCKY_SLOT, Money::FromCents(200)},
             kSent,
             {},
             10,
             95,
             {},
             10,
             95,
             Verdict::Unclear},
        Case{"ARoundWhosePropPrizeMovesNoBalance", kPropPrize, kSent, {}, 10, 95, {}, 10, 95, Verdict::Unclear},
        Case{"ARoundWhosePropPrizeWhileCashMoved", kPropPrize, kSent, {}, 10, 95, {}, 10, 90, Verdict::Booked},
        Case{"ARoundWhoseCoinPrizeMovedNothing", kCoinPrize, kSent, {}, 10, 95, {}, 10, 95, Verdict::Unseen},
        Case{"ARoundWhoseCoinPrizeWasPaid", kCoinPrize, kSent, {}, 10, 95, {}, 70, 95, Verdict::Booked},
        Case{"AWheelThatMovedNothingWithOnePropSlice", kOnePropSlice, kSent, {}, 10, 95, {}, 10, 95, Verdict::Unclear},
        Case{"AWheelThatMovedNothingWithTwoPropSlices", kTwoPropSlices, kSent, {}, 10, 95, {}, 10, 95, Verdict::Unseen},
        Case{"AWheelThatPaidItsCoinSlice", kOnePropSlice, kSent, {}, 10, 95, {}, 70, 95, Verdict::Booked}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
