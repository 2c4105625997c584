/*
 * Reads settings out of a JSON object and reports the first fault with the path to it. Each reader
 * covers one object and notes the keys it is asked for; when the visitor is done, `Read` refuses
 * any key left over, which catches misspelt settings. Nested objects and lists go back through
 * `Read` with a longer path, so the same check holds at each level.
 */
#include "sandbox/ScenarioReader.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

[[noreturn]] void Fail(const std::string& path, std::string_view problem) {
  throw std::runtime_error(fmt::format("sandbox scenario: {} {}", path, problem));
}

}  // namespace

void ScenarioReader::Read(const Json& object, std::string path, const Visitor& visit) {
  if (!object.is_object()) Fail(path, "must be an object");
  ScenarioReader reader(object, std::move(path));
  // The visitor must ask for each key it accepts before it returns, as the check below relies on
  // it.
  visit(reader);
  for (const auto& key : reader.Keys()) reader.Check(reader.m_taken.contains(key), key, "is not a known setting");
}

std::vector<std::string> ScenarioReader::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : m_object.items()) keys.push_back(member.key());
  return keys;
}

bool ScenarioReader::Flag(const std::string& key) {
  const Json* value = Take(key);
  Check(!value || value->is_boolean(), key, "must be true or false");
  return value && value->get<bool>();
}

int ScenarioReader::Int(const std::string& key, int fallback) {
  const Json* value = Take(key);
  return value ? AsInt(*value, key) : fallback;
}

int ScenarioReader::Positive(const std::string& key) {
  // `Int` has already refused negative numbers and fractions.
  const int value = Int(key);
  Check(value > 0, key, "must be at least 1");
  return value;
}

double ScenarioReader::Number(const std::string& key, double max) {
  const Json* value = Take(key);
  if (!value) return 0;
  // The type is tested first, because the library also orders values of different types, so a text
  // could otherwise slip through the comparison.
  Check(value->is_number() && *value >= 0 && *value <= max, key, fmt::format("must be a number from 0 to {}", max));
  return value->get<double>();
}

std::string ScenarioReader::Text(const std::string& key) {
  const Json* value = Take(key);
  return value ? AsText(*value, key) : "";
}

std::vector<std::string> ScenarioReader::Texts(const std::string& key) {
  std::vector<std::string> texts;
  for (const Json& item : TakeList(key)) texts.push_back(AsText(item, key));
  return texts;
}

std::vector<int> ScenarioReader::Ints(const std::string& key) {
  std::vector<int> ints;
  for (const Json& item : TakeList(key)) ints.push_back(AsInt(item, key));
  return ints;
}

std::string ScenarioReader::Raw(const std::string& key) {
  const Json* value = Take(key);
  // A missing key gives "null", so the result is JSON text in either case.
  return value ? value->dump() : "null";
}

void ScenarioReader::Object(const std::string& key, const Visitor& visit) {
  // A missing key is no fault: the visitor is not called and the caller's defaults stand.
  if (const Json* value = Take(key)) Read(*value, PathOf(key), visit);
}

void ScenarioReader::List(const std::string& key, const Visitor& visit) {
  int index = 0;
  // The index in the path counts from 0, so a fault in the first prize is reported at `prizes[0]`.
  for (const Json& item : TakeList(key)) Read(item, fmt::format("{}[{}]", PathOf(key), index++), visit);
}

void ScenarioReader::Named(const std::string& key,
                           const std::function<void(const std::string&, ScenarioReader&)>& visit) {
  Object(key, [&](ScenarioReader& members) {
    // Going through `Object` marks each name as taken, so freely chosen names are not refused as
    // unknown.
    for (const auto& name : members.Keys()) members.Object(name, [&](ScenarioReader& member) { visit(name, member); });
  });
}

void ScenarioReader::Check(bool condition, const std::string& key, std::string_view problem) const {
  if (!condition) Fail(PathOf(key), problem);
}

std::string ScenarioReader::PathOf(const std::string& key) const {
  // The dot appears only between two non-empty parts: "withdraw" and "cash" give "withdraw.cash",
  // while an empty key gives the path of the object itself.
  return m_path.empty() || key.empty() ? m_path + key : m_path + "." + key;
}

const Json* ScenarioReader::Take(const std::string& key) {
  // Noted even if the key is absent or its value turns out bad; asking is what makes a setting
  // known.
  m_taken.insert(key);
  return Has(key) ? &m_object[key] : nullptr;
}

const Json::array_t& ScenarioReader::TakeList(const std::string& key) {
  const Json* value = Take(key);
  // Returning a reference to an empty list lets callers loop over a missing key without a special
  // case.
  if (!value) return m_noItems;
  Check(value->is_array(), key, "must be a list");
  return value->get_ref<const Json::array_t&>();
}

int ScenarioReader::AsInt(const Json& value, const std::string& key) const {
  // The parser stores whole numbers from 0 up as unsigned, so -1, 1.0 and "1" all fail here. The
  // limit is tested on 64 bits before narrowing, since 4294967297 cut down to a 32-bit int would
  // pass for 1.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > kMaxAmount) {
    Fail(PathOf(key), fmt::format("must be a whole number from 0 to {}", kMaxAmount));
  }
  return value.get<int>();
}

std::string ScenarioReader::AsText(const Json& value, const std::string& key) const {
  Check(value.is_string(), key, "must be a text");
  return value.get<std::string>();
}

}  // namespace sandbox
