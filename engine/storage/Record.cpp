/*
 * The part of reading and writing records that needs no templates. RecordFields pairs each key,
 * cut from the field list's text, with a type-erased member, and Write and Read go through those
 * pairs in order. Their function pointers lead back to ToJsonValue and ReadJson, which call the
 * number and scalar functions here. A failure returns false up through the levels, and each adds
 * its place to the message.
 */
#include "engine/storage/Record.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine::detail {
namespace {

using Kind = JsonValue::Kind;

/// Up to here a double holds every whole number.
constexpr double kLargestExactInteger = 9007199254740992.;

/// Takes the next key off a field list as the preprocessor spells it: `a, ENGINE_KEY("b", c), d`.
std::string_view TakeKey(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  // For ENGINE_KEY("b", c) this cut yields ENGINE_KEY("b", enough to recognise the macro; the key
  // is then taken from between the quotes, and the rest skipped through the closing bracket.
  std::string_view key = names.substr(0, names.find_first_of(", "));
  std::size_t end = key.size();
  if (key.starts_with("ENGINE_KEY(")) {
    const std::size_t open = names.find('"') + 1, close = names.find('"', open);
    key = names.substr(open, close - open);
    end = names.find(')', close) + 1;
  }
  names.remove_prefix(end);
  return key;
}

template <class T>
bool ParseNumber(std::string_view text, T& value) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  T parsed{};
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be used up, so "12px" fails, as does the empty text of an array or object.
  // from_chars accepts "inf" and "nan", hence the check for finite values.
  if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

/// Also takes a whole number that is written with a point or an exponent.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  // Tried first because a double would turn 9007199254740993 into 9007199254740992.
  if (ParseNumber(text, value)) return true;
  double real = 0;
  // "1e3" passes as 1000; "2.5" and "1e300" do not. The bound also keeps the cast below within the
  // range of 64 bits.
  if (!ParseNumber(text, real) || real != std::trunc(real) || std::abs(real) > kLargestExactInteger) return false;
  if (real < 0 && std::is_unsigned_v<T>) return false;
  value = static_cast<T>(real);
  return true;
}

// Takes the value in its own type, since a float 0.1 widened to double would print as
// 0.10000000149011612. JSON has no infinity or NaN, so these become null.
template <class T>
JsonValue WriteShortest(T value) {
  return std::isfinite(value) ? JsonValue(Kind::Number, fmt::format("{}", value)) : JsonValue();
}

}  // namespace

void RecordFields::Add(std::string_view names, std::initializer_list<RecordField> fields) {
  m_fields.reserve(m_fields.size() + fields.size());
  for (const RecordField& field : fields) m_fields.emplace_back(TakeKey(names), field);
}

JsonValue RecordFields::Write() const {
  JsonValue object(Kind::Object);
  for (const auto& [key, field] : m_fields) object.Set(key, field.write(field.member));
  return object;
}

bool RecordFields::Read(const JsonValue& json, std::string* error) const {
  if (!json.IsObject()) return Mismatch(error, "an object");
  for (const auto& [key, field] : m_fields) {
    const JsonValue* member = json.Find(key);
    // Stops at the first failure; the fields before it keep what they have read.
    if (member && !field.read(*member, field.member, error)) return FailedAt(error, key);
  }
  return true;
}

JsonValue WriteNumber(float value) { return WriteShortest(value); }
JsonValue WriteNumber(double value) { return WriteShortest(value); }

bool ReadScalar(const JsonValue& json, float& value) { return ParseNumber(json.Text(), value); }
bool ReadScalar(const JsonValue& json, double& value) { return ParseNumber(json.Text(), value); }
bool ReadScalar(const JsonValue& json, std::int64_t& value) { return ParseWhole(json.Text(), value); }
bool ReadScalar(const JsonValue& json, std::uint64_t& value) { return ParseWhole(json.Text(), value); }

bool ReadScalar(const JsonValue& json, bool& value) {
  const std::string& text = json.Text();
  const bool isTrue = text == "true" || text == "True";
  double number = 0;
  if (!isTrue && text != "false" && text != "False" && !ParseNumber(text, number)) return false;
  // Numbers count as flags, so "0" gives false and "2" gives true.
  value = isTrue || number != 0;
  return true;
}

bool ReadScalar(const JsonValue& json, std::string& value) {
  // Their text is empty and would otherwise pass as an empty string.
  if (json.IsArray() || json.IsObject()) return false;
  value = json.Text();
  return true;
}

bool Mismatch(std::string* error, std::string_view expected) {
  if (error) *error = fmt::format("expected {}", expected);
  return false;
}

bool FailedAt(std::string* error, std::string_view place) {
  // Called from the inside out, so the path grows at the front: "limits: daily: expected a whole
  // number within range".
  if (error) *error = fmt::format("{}: {}", place, *error);
  return false;
}

}  // namespace engine::detail
