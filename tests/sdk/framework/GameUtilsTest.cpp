#include "sdk/framework/util/GameUtils.h"

#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace Quobin::SDK;
using namespace GameUtils;
using GameUtilsTest = EngineTest;

TEST_F(GameUtilsTest, NumberToUnitCutsAndNeverRounds) {
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"999.999", "999.99"},
                                                       {"12.50", "12.5"},
                                                       {"12.", "12"},
                                                       {"100", "100"},
                                                       {"100.00", "100"},
                                                       {"1000", "1K"},
                                                       {"1999.99", "1.99K"},
                                                       {"123456", "123.45K"},
                                                       {"1000000", "1M"},
                                                       {"1234567890", "1.23B"},
                                                       {"1234567890123", "1.23KB"},
                                                       {"1200000000000000000", "1.2BB"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberToUnit(value), text) << value;
}

TEST_F(GameUtilsTest, AmountsAreCutAsTheyAreWritten) {
  const std::tuple<double, int, const char*> cases[] = {
      {999.994, 2, "999.99"}, {999.5, 0, "1000"},  {2.5, 0, "2"},         {-.001, 2, "0"},  {1150, 2, "1.15K"},
      {1999.999, 0, "1.99K"}, {-1500, 2, "-1.5K"}, {1234567, 2, "1.23M"}, {1e12, 2, "1KB"}, {5e20, 2, "500000000KB"}};
  for (const auto& [value, places, text] : cases) EXPECT_EQ(ConvertToKMB(value, places), text);

  EXPECT_EQ(Decimal2(.29), .29);
  EXPECT_EQ(Decimal2(.1 + .7), .8);
  EXPECT_EQ(Decimal2(-1.239), -1.23);
  EXPECT_EQ(Decimal2(1e-7), 0);
  EXPECT_EQ(Decimal2(30'000'000'000.129), 30'000'000'000.12);

  EXPECT_EQ(AddCurrency("10", 0, "2.5"), "12");
  EXPECT_EQ(AddCurrency("12345678", 2, "1"), "12345679");
  EXPECT_EQ(AddCurrency("0.1", 8, "0.6"), "0.7");
  EXPECT_THROW((void)AddCurrency("1", 8, "lots"), std::invalid_argument);
}

TEST_F(GameUtilsTest, Encodings) {
  EXPECT_EQ(UrlEncode("a b&c/+=~é-_.!*()"), "a+b%26c%2F%2B%3D%7E%C3%A9-_.!*()");
  EXPECT_EQ(UrlEncode("a b c", 1, 2), "+b");
  EXPECT_EQ(UrlEncode(std::nullopt, 0, 0), std::nullopt);
  EXPECT_THROW((void)UrlEncode("abc", 2, 2), std::out_of_range);

  EXPECT_EQ(Base64Encode("é"), "w6k=");
  EXPECT_EQ(Base64Encode("é", "UTF-16LE"), "6QA=");
  EXPECT_EQ(Base64Encode("é", "ASCII"), "é");
  EXPECT_THAT(getuuId(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_THAT(getRandomString(16), testing::MatchesRegex("[a-zA-F][a-zA-Z1-9]{15}"));
}

TEST_F(GameUtilsTest, IsEmail) {
  for (const char* good : {" a-b.c@mail.example.com\n", "a@b.co", "a@müller.de"}) EXPECT_TRUE(IsEmail(good)) << good;
  for (const char* bad : {"", "a@b.c", "a@b.museum", "a..b@c.de", "a.@c.de", "a@b", "a@b.de x"}) {
    EXPECT_FALSE(IsEmail(bad)) << bad;
  }
  EXPECT_FALSE(IsEmail(std::string(200'000, 'a')));
}

TEST_F(GameUtilsTest, TimesStayOnTheClockTheyCameFrom) {
  application.utcOffsetSeconds = -5 * 3600;
  Restart();
  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.ToString(), "2026-03-02 07:00:00");
  EXPECT_EQ(ConvertTimeToUtc(now, 8), DateTime::Parse("2026-03-02 20:00:00"));
  EXPECT_EQ(now.AddDays(-2).Date().ToString(), "2026-02-28 00:00:00");
  EXPECT_FALSE(DateTime::Parse("2026-02-30 00:00:00"));
  EXPECT_FALSE(DateTime::Parse("2026-03-02 07:00:00 and more"));
  EXPECT_FALSE(DateTime::Parse("2026-03-02"));
  EXPECT_EQ(ToSeconds({1500}), 2);
  EXPECT_EQ(ToSeconds({2500}), 2);
}

}  // namespace
}  // namespace test
