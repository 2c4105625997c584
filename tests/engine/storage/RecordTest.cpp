/*
 * Turns a small derived record into JSON and back, and checks what the reader forgives, what it
 * refuses and how it names the place of a refusal. Coin is both the base of Purse and the element
 * of its list, so its keys are tried by inheritance and by nesting. Whole strings are compared,
 * which pins key order and number format along with the values.
 */
#include "engine/storage/Record.h"

#include <gmock/gmock.h>

#include <limits>

namespace engine {
namespace {

ENGINE_ENUM(Metal, Tin, Gold = 8)

struct Coin {
  int count = 5;
  float total = 0;
  std::optional<std::string> id;
  bool isNew = false;
  // Keys are written in the order of this list, not of the members, and isNew goes by "new", a
  // word that C++ reserves.
  ENGINE_RECORD(total, count, ENGINE_KEY("new", isNew), id)
};

struct Purse : Coin {
  std::string name;
  Metal metal = Metal::Tin;
  std::int64_t stamp = 0;
  std::vector<Coin> coins;
  StringMap notes;
  JsonValue extra;
  ENGINE_DERIVED_RECORD(Coin, name, metal, stamp, coins, notes, extra)
};

TEST(RecordTest, WritesCompactlyInListedOrderAndReadsItBack) {
  // The stamp is 2^53 + 1, which a double can't hold: a detour through one would give
  // 9007199254740992.
  Purse purse{{.total = .3f}, "a\"\n转", Metal::Gold, 9007199254740993, {{.total = 100000, .id = "x"}}};
  purse.notes = {{"z", "1"}, {"a", "2"}};
  // Of the two y members the later value stays, at the place of the first, and 2.50 keeps its
  // digits.
  purse.extra = *JsonValue::Parse(R"({ "y": [1.50, null], "b": 1, "y": [2.50, true] })");

  const std::string json = R"({"total":0.3,"count":5,"new":false,"id":null,"name":"a\"\n转","metal":8,)"
                           R"("stamp":9007199254740993,"coins":[{"total":100000,"count":5,"new":false,"id":"x"}],)"
                           R"("notes":{"z":"1","a":"2"},"extra":{"y":[2.50,true],"b":1}})";
  EXPECT_EQ(ToJson(purse), json);
  EXPECT_EQ(ToJson(FromJson<Purse>(json)), json);
  EXPECT_EQ(ToJson(std::numeric_limits<float>::infinity()), "null");
}

TEST(RecordTest, ReadsLeniently) {
  // A null leaves the default, so count stays 5, while text and numbers may stand in for one
  // another.
  const auto purse = FromJson<Purse>(
      R"({"unknown":{"a":[]},"count":null,"total":"1.25","id":12.50,"new":1,"metal":"Gold","stamp":3.0e2,"coins":null})");
  ASSERT_TRUE(purse);
  EXPECT_EQ(ToJson<Coin>(*purse), R"({"total":1.25,"count":5,"new":true,"id":"12.50"})");
  EXPECT_EQ(purse->metal, Metal::Gold);
  EXPECT_EQ(purse->stamp, 300);
}

TEST(RecordTest, RefusesWhatCannotBeWhatIsDeclaredAndSaysWhere) {
  // 2147483648 is one more than an int holds. List places count from 0, so "coins: 1" is the
  // second coin.
  const std::pair<std::string, std::string> cases[] = {
      {"", "not valid JSON"},
      {R"({"count":1} x)", "not valid JSON"},
      {"null", "a value"},
      {"[]", "an object"},
      {R"({"count":2147483648})", "count: expected a whole number"},
      {R"({"stamp":1e19})", "stamp"},
      {R"({"total":1e39})", "total"},
      {R"({"total":"nan"})", "total"},
      {R"({"name":{}})", "name"},
      {R"({"metal":"Lead"})", "metal"},
      {R"({"coins":[{},{"count":1.5}]})", "coins: 1: count"},
      {R"({"extra":)" + std::string(100'000, '['), "too deeply"},
  };
  for (const auto& [json, reason] : cases) {
    std::string error;
    EXPECT_FALSE(FromJson<Purse>(json, &error)) << reason;
    EXPECT_THAT(error, testing::HasSubstr(reason));
  }
}

TEST(RecordTest, BytesThatAreNoUtf8AreReplacedBothWays) {
  EXPECT_EQ(ToJson("a\xFFz"), "\"a\uFFFDz\"");
  // \xC0 becomes one mark, \xED\xA0 two, and the cut-off \xE4 one without swallowing the quote
  // behind it.
  EXPECT_EQ(FromJson<std::string>("\"a\xC0z\xED\xA0é😀\xE4\""), "a\uFFFDz\uFFFD\uFFFDé😀\uFFFD");
}

}  // namespace
}  // namespace engine
