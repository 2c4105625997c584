#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/util/DateTime.h"

/// Stateless formats, digests and conversions.
namespace Quobin::SDK::GameUtils {

/// Shortens a decimal text with K, M and B, cutting and never rounding: "1999.99" gives "1.99K".
[[nodiscard]] std::string NumberToUnit(std::string_view value);
/// Cuts the decimals to `lenth` digits.
[[nodiscard]] std::string CombineFloat(std::string_view value, int lenth);
/// Drops the zeros that end the decimals, and then a bare point.
[[nodiscard]] std::string NumberTrim(std::string_view s);
/// Below 1000 rounds to `decimalPlaces`; from there on cuts to two decimals of K, M, B or KB.
[[nodiscard]] std::string ConvertToKMB(double data, int decimalPlaces);
/// Cuts to two decimals of the number as it is written: 0.29 stays 0.29.
[[nodiscard]] double Decimal2(double num);
/// The sum of two number texts: whole for coins (0) and props (2). Throws when one is no number.
[[nodiscard]] std::string AddCurrency(std::string_view s, int type, std::string_view value);
/// The ceiling.
[[nodiscard]] int largest(float value);
[[nodiscard]] std::string str(std::int64_t value);
/// The member's name.
template <engine::NamedEnum E>
[[nodiscard]] std::string s(E e) {
  return std::string(engine::EnumName(e));
}

/// The finite number that the whole text spells; `ParseInt` takes whole numbers only.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);

[[nodiscard]] std::string_view Trim(std::string_view text);
/// Of the ASCII letters.
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// 32 lower-case hexadecimal digits.
[[nodiscard]] std::string MD5String(std::string_view content);
[[nodiscard]] std::string Base64Encode(std::string_view source);
/// Of the text in another encoding, such as "UTF-16LE"; `source` itself when it cannot be put into that.
[[nodiscard]] std::string Base64Encode(std::string_view source, const char* encodeType);
/// For a query: a blank becomes "+".
[[nodiscard]] std::string UrlEncode(std::string_view value);
/// Nothing for no bytes and a count of 0; throws when the range lies outside the bytes.
[[nodiscard]] std::optional<std::string> UrlEncode(std::optional<std::string_view> bytes, int offset, int count);
[[nodiscard]] bool ValidateUrlEncodingParameters(std::optional<std::string_view> bytes, int offset, int count);
[[nodiscard]] bool IsUrlSafeChar(char ch);
[[nodiscard]] char IntToHex(int n);
[[nodiscard]] bool IsEmail(std::string_view inputData);

// These three draw from the system's secure source, and so leave a seeded run's own sequence alone.
[[nodiscard]] std::string getuuId();
/// Letters and digits, starting with a letter; at least one.
[[nodiscard]] std::string getRandomString(int length);
/// From 0 up to but not including `count`.
[[nodiscard]] int SecureRandom(int count);

/// Since 1970 on the reading's own clock; seconds are rounded, ties to even.
[[nodiscard]] std::int64_t ToSeconds(DateTime dateTime);
[[nodiscard]] std::int64_t ToMilliseconds(DateTime dateTime);
/// A local time as UTC, plus `hours`.
[[nodiscard]] DateTime ConvertTimeToUtc(DateTime dateTime, double hours);

engine::Node& AddChild(engine::Node& trans);
void ClearChildren(engine::Node& trans);
/// Makes the rectangle as large as the screen, flush with its parent's bottom and right edges.
void resetRectTransform(engine::Node& rect);
template <class T>
T& AddComponent(engine::Node& tran) {
  return tran.GetOrAdd<T>();
}
/// `oriSize` scaled so that its longer side is `frameSize`.
[[nodiscard]] engine::Vec2 GetFitSize(engine::Vec2 oriSize, int frameSize);

/// What of a list from the server is shown: its first `most` entries. No honest reply holds more, so a longer list is
/// logged, as so many `what`.
template <class T>
[[nodiscard]] std::span<const T> FirstShown(const std::vector<T>& list, std::size_t most, std::string_view what) {
  if (list.size() > most) {
    engine::Log::Error("The server sent {} {}, of which only the first {} are shown", list.size(), what, most);
  }
  return std::span(list).first(std::min(list.size(), most));
}

}  // namespace Quobin::SDK::GameUtils
