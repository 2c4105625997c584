/*
 * Turns JSON text into a tree of JsonValue and back into compact text. Parse repairs the bytes,
 * then lets nlohmann's SAX parser drive Builder, which keeps a stack of the containers still open
 * and moves each finished one into its parent, or into root at the outermost level. Scalars are
 * held as text throughout, so a fraction keeps the digits it was written with. Dump walks the tree
 * recursively into one string.
 */
#include "engine/storage/JsonValue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Lives as long as the program, because operator[] hands out references to it. That lets look-ups
// be chained through members that are missing.
const JsonValue kNull;

// The parser refuses malformed UTF-8, so bad bytes are replaced before it runs. Good stretches are
// copied whole, and "copied" marks where the next one begins: for "ab", a bad byte and "c", the
// loop appends "ab" and U+FFFD, and the last append adds "c".
std::string ValidUtf8(std::string_view text) {
  std::string valid;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    if (Utf8::Next(text, at) != Utf8::kReplacement) continue;
    valid.append(text.substr(copied, start - copied)).append("\uFFFD");
    copied = at;
  }
  valid.append(text.substr(copied));
  return valid;
}

// Texts set in code have not been through ValidUtf8; without the replace handler, dump would throw
// on a malformed one.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

/// Receives the parser's events.
class JsonValue::Builder {
 public:
  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(JsonValue(Kind::Bool, value ? "true" : "false")); }
  bool number_integer(std::int64_t value) { return Add(JsonValue(Kind::Number, std::to_string(value))); }
  bool number_unsigned(std::uint64_t value) { return Add(JsonValue(Kind::Number, std::to_string(value))); }
  bool number_float(double, const std::string& digits) { return Add(JsonValue(Kind::Number, digits)); }
  bool string(std::string& text) { return Add(JsonValue(Kind::String, std::move(text))); }
  bool binary(Json::binary_t&) { return false; }
  bool start_array(std::size_t) { return Open(Kind::Array); }
  bool start_object(std::size_t) { return Open(Kind::Object); }
  bool end_array() { return Close(); }
  bool end_object() { return Close(); }

  // A repeated key leads back to its first place, so {"a":1,"b":2,"a":3} ends as a = 3, b = 2. The
  // index stays with this level while a nested value is built, so that Add finds the slot
  // afterwards.
  bool key(std::string& key) {
    Level& level = m_open.back();
    const auto [entry, isNew] = level.indexOfKey.try_emplace(key, level.value.m_members.size());
    if (isNew) level.value.m_members.push_back({std::move(key), {}});
    level.member = entry->second;
    return true;
  }

  // The parser's own message quotes the text, which may hold a secret.
  bool parse_error(std::size_t position, const std::string&, const std::exception&) {
    // Counted in the repaired text, where each U+FFFD takes three bytes, so it can differ from the
    // position in the caller's text.
    error = "not valid JSON at byte " + std::to_string(position);
    return false;
  }

  JsonValue root;
  std::string error;

 private:
  struct Level {
    JsonValue value;
    std::unordered_map<std::string, std::size_t> indexOfKey;
    std::size_t member = 0;
  };

  bool Add(JsonValue value) {
    if (m_open.empty()) {
      root = std::move(value);
    } else if (Level& level = m_open.back(); level.value.IsArray()) {
      level.value.m_items.push_back(std::move(value));
    } else {
      level.value.m_members[level.member].value = std::move(value);
    }
    return true;
  }

  bool Open(Kind kind) {
    // 64 containers may be open at once, and the 65th ends the parse. This also bounds how deep
    // DumpTo and DropNulls recurse into a parsed value.
    if (m_open.size() == kMaxDepth) {
      error = "JSON nested too deeply";
      return false;
    }
    m_open.push_back({JsonValue(kind)});
    return true;
  }

  bool Close() {
    // Taken out before the pop destroys the level, and added after it, when the parent is on top
    // of the stack.
    JsonValue value = std::move(m_open.back().value);
    m_open.pop_back();
    return Add(std::move(value));
  }

  std::vector<Level> m_open;
};

JsonValue::JsonValue() = default;
JsonValue::JsonValue(Kind kind, std::string text) : m_kind(kind), m_text(std::move(text)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
// Through a copy, since `other` may be a part of this value.
JsonValue& JsonValue::operator=(const JsonValue& other) { return *this = JsonValue(other); }
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;
// Numbers compare by their text and members in order, so 1 and 1.0 differ.
bool JsonValue::operator==(const JsonValue&) const = default;

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
  Builder builder;
  if (Json::sax_parse(ValidUtf8(text), &builder)) return std::move(builder.root);
  if (error) *error = std::move(builder.error);
  return std::nullopt;
}

std::string JsonValue::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void JsonValue::DumpTo(std::string& out) const {
  switch (m_kind) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool:
    case Kind::Number: out += m_text; break;
    case Kind::String: out += Quoted(m_text); break;
    case Kind::Array:
      out += '[';
      for (const JsonValue& item : m_items) {
        if (&item != m_items.data()) out += ',';
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Kind::Object:
      out += '{';
      for (const JsonMember& member : m_members) {
        if (&member != m_members.data()) out += ',';
        out += Quoted(member.key);
        out += ':';
        member.value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  const auto member = std::ranges::find(m_members, key, &JsonMember::key);
  return member == m_members.end() ? nullptr : &member->value;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  const JsonValue* member = Find(key);
  return member ? *member : kNull;
}

void JsonValue::Append(JsonValue item) {
  if (!IsArray()) *this = JsonValue(Kind::Array);
  m_items.push_back(std::move(item));
}

void JsonValue::Set(std::string_view key, JsonValue value) {
  if (!IsObject()) *this = JsonValue(Kind::Object);
  if (const auto member = std::ranges::find(m_members, key, &JsonMember::key); member != m_members.end()) {
    member->value = std::move(value);
  } else {
    m_members.push_back({std::string(key), std::move(value)});
  }
}

void JsonValue::DropNulls() {
  // Only members go; null items of an array stay, so that the others keep their index:
  // [null,{"a":null}] becomes [null,{}].
  std::erase_if(m_members, [](const JsonMember& member) { return member.value.IsNull(); });
  for (JsonMember& member : m_members) member.value.DropNulls();
  for (JsonValue& item : m_items) item.DropNulls();
}

}  // namespace engine
