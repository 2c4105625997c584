/*
 * Turns request text into JSON objects and results into reply text. Bodies and replies share one
 * depth-limited parse that never throws on bad syntax but yields a value that is no object, which
 * the callers turn into a refusal or -1. Queries are split by hand into the same kind of object,
 * so the field readers serve both.
 */
#include "sandbox/Wire.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <charconv>

#include "sandbox/Moment.h"
#include "sandbox/Refusal.h"

namespace sandbox {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kNoEnvelope = -1;

/// How deeply the text nests, read in one pass without building anything.
int DepthOf(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inText = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inText) {
      // The escaped character is skipped, so `\"` does not end the text. Brackets inside a text do
      // not count either: `{"a":"[["}` has depth 1.
      if (c == '\\') ++at;
      inText = c != '"';
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// Copying a JSON value recurses, so the depth of foreign text is bounded before it is read. A parser that watches the
// depth as it goes costs far more on a long list.
Json ParseShallow(const std::string& text) {
  // Text that is too deep gives a null value and text that does not parse a discarded one. Neither
  // is an object, so one test covers both.
  if (DepthOf(text) > kMaxDepth) return {};
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Compared as a double, so a 64-bit number cannot wrap into range. The bound is symmetric:
// -2147483647 passes, -2147483648 does not.
bool IsInt(const Json& value) {
  return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

[[noreturn]] void RefuseField(const char* key, const char* expected) {
  throw Refusal(Code::BadRequest, fmt::format("{} must be {}", key, expected));
}

Json QueryValue(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text: `12` becomes 12, while `12a`, an empty value and
  // 99999999999, which overflows an int, stay texts.
  if (error == std::errc{} && end == text.data() + text.size()) return number;
  return std::string(text);
}

}  // namespace

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string SuccessEnvelope(Json data) { return Dump({{"code", 0}, {"msg", "ok"}, {"data", std::move(data)}}); }

// `data` is pasted in unchecked, so it must be one complete JSON value.
std::string SuccessEnvelopeText(std::string_view data) {
  return fmt::format(R"({{"code":0,"msg":"ok","data":{}}})", data);
}

std::string RefusalEnvelope(int code, std::string_view message) { return Dump({{"code", code}, {"msg", message}}); }

int EnvelopeCode(const std::string& reply) {
  const Json json = ParseShallow(reply);
  return json.contains("code") && IsInt(json["code"]) ? json["code"].get<int>() : kNoEnvelope;
}

Json ParseBody(const std::string& plain) {
  Json body = ParseShallow(plain);
  Require(body.is_object(), Code::BadRequest, "the body must be a JSON object");
  return body;
}

Json ParseQuery(std::string_view plain) {
  Json query = Json::object();
  while (!plain.empty()) {
    const std::string_view pair = plain.substr(0, plain.find('&'));
    // For `a=1&b=x` this drops four characters, then the last three; the minimum covers the last
    // pair, which has no `&` after it.
    plain.remove_prefix(std::min(plain.size(), pair.size() + 1));
    const std::size_t equals = pair.find('=');
    Require(equals != std::string_view::npos, Code::BadRequest, "the query must be name=value pairs");
    // A repeated name keeps its last value, and further `=` signs belong to the value.
    query[std::string(pair.substr(0, equals))] = QueryValue(pair.substr(equals + 1));
  }
  return query;
}

std::string TextField(const Json& object, const char* key) {
  // Presence is tested first because `[]` on a const object must not be given a missing key.
  if (!object.contains(key) || object[key].is_null()) return {};
  if (!object[key].is_string()) RefuseField(key, "a text");
  return object[key].get<std::string>();
}

double NumberField(const Json& object, const char* key) {
  if (!object.contains(key) || !object[key].is_number()) RefuseField(key, "a number");
  return object[key].get<double>();
}

int IntField(const Json& object, const char* key) {
  if (!object.contains(key) || !IsInt(object[key])) RefuseField(key, "a whole number");
  return object[key].get<int>();
}

bool Lists(const std::string& list, const std::string& item) {
  // The added commas make whole items match: `12` is not found in `112,3`.
  return ("," + list + ",").find("," + item + ",") != std::string::npos;
}

Json ToWire(const Award& award, const std::string& id) {
  return {{"id", id}, {"zichanleixing", award.asset}, {"currency", CurrencyName(award.asset)}, {"total", award.Text()}};
}

// `gmtime` adds no offset, so the caller must have shifted the seconds to local time already.
std::string DateTimeText(std::int64_t localSeconds) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(localSeconds)));
}

std::string DateText(std::int64_t day) {
  return fmt::format("{:%Y-%m-%d}", fmt::gmtime(static_cast<std::time_t>(day * kSecondsPerDay)));
}

}  // namespace sandbox
