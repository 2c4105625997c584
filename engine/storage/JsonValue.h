#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonMember;

/// Free-form JSON. Objects keep their order and numbers their digits. `engine/storage/Record.h` turns it into plain
/// values and records, and back: `FromJsonValue<int>(round["limits"]["daily"])`.
class JsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  static constexpr std::size_t kMaxDepth = 64;

  JsonValue();
  /// A flag, a number or a text from its `Text`; an empty array or object.
  explicit JsonValue(Kind kind, std::string text = {});
  JsonValue(const JsonValue&);
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(const JsonValue&);
  JsonValue& operator=(JsonValue&&) noexcept;
  ~JsonValue();

  /// Nothing, and the reason in `error`, when the text is no JSON or nests deeper than `kMaxDepth`. Bytes that are not
  /// UTF-8 become U+FFFD; of a repeated key the last value counts.
  [[nodiscard]] static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
  /// Compact JSON text, always valid UTF-8.
  [[nodiscard]] std::string Dump() const;

  [[nodiscard]] Kind GetKind() const { return m_kind; }
  [[nodiscard]] bool IsNull() const { return m_kind == Kind::Null; }
  [[nodiscard]] bool IsArray() const { return m_kind == Kind::Array; }
  [[nodiscard]] bool IsObject() const { return m_kind == Kind::Object; }

  /// A text as it is, a number's digits, "true" or "false"; empty for the other kinds.
  [[nodiscard]] const std::string& Text() const { return m_text; }
  /// The elements of an array and the members of an object; empty for the other kinds.
  [[nodiscard]] const std::vector<JsonValue>& Items() const { return m_items; }
  [[nodiscard]] const std::vector<JsonMember>& Members() const { return m_members; }
  [[nodiscard]] const JsonValue* Find(std::string_view key) const;
  /// The member, or a null value when there is none.
  [[nodiscard]] const JsonValue& operator[](std::string_view key) const;

  /// These make the value an array or an object first if it is none.
  void Append(JsonValue item);
  void Set(std::string_view key, JsonValue value);
  /// Removes the null members of every object within.
  void DropNulls();

  bool operator==(const JsonValue& other) const;

 private:
  class Builder;
  void DumpTo(std::string& out) const;

  Kind m_kind = Kind::Null;
  std::string m_text;
  std::vector<JsonValue> m_items;
  std::vector<JsonMember> m_members;
};

struct JsonMember {
  bool operator==(const JsonMember&) const = default;

  std::string key;
  JsonValue value;
};

}  // namespace engine
