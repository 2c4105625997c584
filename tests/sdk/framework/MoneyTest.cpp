/*
 * Checks that amounts become whole cents, add up and compare as cents, and are written back
 * without needless zeros.
 */
#include "sdk/framework/util/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Quobin::SDK {
namespace {

TEST(Money, ReadsAmountsAsWrittenAndRefusesWhatNoFormatCanShow) {
  EXPECT_EQ(Money::Of(0.29f)->Cents(), 29);
  EXPECT_EQ(Money::Of(0.3f)->Cents(), 30);
  // As written, 12.345 is 1234.5 cents, and the half cent is expected to go up.
  EXPECT_EQ(Money::Of(12.345)->Cents(), 1235);
  EXPECT_EQ(Money::Of(-0.3)->Cents(), -30);
  EXPECT_EQ(Money::Parse(" 0.30 ")->Cents(), 30);
  // 16777217 is 2^24 + 1, which a float cannot hold: parsed through one, it would lose a whole
  // unit.
  EXPECT_EQ(Money::Parse("16777217")->Cents(), 1677721700);
  // The last value is finite and still refused, so the range has its own limit.
  for (const double bad : {std::numeric_limits<double>::infinity(), std::nan(""), 1e308, -1e13}) {
    EXPECT_FALSE(Money::Of(bad)) << bad;
  }
  for (const char* bad : {"", "abc", "1e308", "inf", "0.3x"}) EXPECT_FALSE(Money::Parse(bad)) << bad;
  EXPECT_EQ(Money::OrZero(1e308), Money());
}

TEST(Money, SumsInWholeCentsAndWritesTheShortestText) {
  Money sum;
  // Ten times 10 cents is exactly 100; nothing of the float's error may pile up.
  for (int i = 0; i < 10; ++i) sum += *Money::Of(0.1f);
  EXPECT_EQ(sum, Money::FromCents(100));
  EXPECT_LT(*Money::Of(0.29), *Money::Of(0.3));
  EXPECT_EQ(Money::Of(0.7f)->Times(3).Text(), "2.1") << "as a float, 0.7 x 3 is 2.0999999";
  struct Case {
    std::int64_t cents;
    const char* text;
  };
  for (const auto [cents, text] : {Case{30, "0.3"}, Case{1250, "12.5"}, Case{10000, "100"}, Case{5, "0.05"},
                                   Case{-30, "-0.3"}, Case{-130, "-1.3"}, Case{0, "0"}}) {
    EXPECT_EQ(Money::FromCents(cents).Text(), text);
  }
  EXPECT_DOUBLE_EQ(Money::FromCents(30).Amount(), 0.3);
}

}  // namespace
}  // namespace Quobin::SDK
