/*
 * Holds free functions for number texts, encodings, random values, times and layout. The number
 * formats work mostly on decimal text, since cutting digits there avoids the errors of binary
 * fractions: Decimal writes a double out, CombineFloat cuts it, and NumberTrim tidies what is
 * left. Random helpers all draw through SecureBytes, which throws when the system has nothing to
 * give.
 */
#include "sdk/framework/util/GameUtils.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <re2/re2.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/Canvas.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Record.h"
#include "engine/time/Clock.h"

namespace Quobin::SDK::GameUtils {

using namespace engine;

namespace {

constexpr int kCoinType = 0, kPropType = 2;
/// The significant digits that each type is good for; beyond them lies the noise of binary fractions.
constexpr int kFloatDigits = 7, kDoubleDigits = 15;

template <class T>
std::optional<T> Parse(std::string_view text) {
  return FromJsonValue<T>(JsonValue(JsonValue::Kind::String, std::string(Trim(text))));
}

/// Rounded to `digits` significant digits; never with an exponent, and never "-0".
std::string Decimal(double value, int digits) {
  // Writing few digits and reading them back sheds binary noise: 0.1 + 0.2 at 15 digits becomes
  // 0.3. Adding 0. turns -0 into 0.
  const double rounded = ParseDouble(fmt::format("{:.{}g}", value, digits)).value_or(value) + 0.;
  // Without an exponent, a large double takes up to 309 digits, and a tiny one over 300 zeros
  // behind its point.
  std::array<char, 400> text;
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), rounded, std::chars_format::fixed).ptr};
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += fmt::format("{:02x}", bytes[i]);
  return text;
}

template <class T>
T SecureBytes() {
  T value{};
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
    throw std::runtime_error("The system has no source of random numbers");
  }
  return value;
}

std::optional<std::string> Recode(std::string utf8, const char* encoding) {
  const iconv_t converter = iconv_open(encoding, "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Room for four bytes a character and a byte order mark.
  std::string recoded(4 * utf8.size() + 4, '\0');
  char *in = utf8.data(), *out = recoded.data();
  std::size_t inLeft = utf8.size(), outLeft = recoded.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  // iconv stops at the first character it cannot convert, so input left over means that the
  // encoding lacks it or the text is not valid UTF-8.
  if (inLeft > 0) return std::nullopt;
  return recoded.substr(0, recoded.size() - outLeft);
}

struct EmailPattern {
  static constexpr std::string_view kWord = R"([\pL\p{Mn}\p{Nd}\p{Pc}])";
  // The doubled braces are fmt's escape and leave {2,5} in the pattern, while {0} becomes the word
  // class.
  RE2 pattern{fmt::format(R"(\s*[A-Za-z0-9_-]+(\.{0}+)*@({0}+\.)+{0}{{2,5}}\s*)", kWord), RE2::Quiet};
};

}  // namespace

std::string NumberToUnit(std::string_view value) {
  std::string whole(value.substr(0, value.find('.')));
  const std::size_t length = whole.size();
  if (length <= 3) return NumberTrim(CombineFloat(value, 2));
  if (length <= 6) return NumberTrim(CombineFloat(whole.insert(length - 3, "."), 2)) + "K";
  if (length <= 9) return NumberTrim(CombineFloat(whole.insert(length - 6, "."), 2)) + "M";
  // Every nine digits make one more "B"; they are counted here, so that a text of any length recurses once.
  const std::size_t billions = (length - 1) / 9;
  // Leaves one to nine digits before the point for the inner call. "1234567890123" has 13 digits,
  // so one "B" is split off, "1234.567890123" gives "1.23K", and the result is "1.23KB".
  return NumberToUnit(whole.insert(length - 9 * billions, ".")) + std::string(billions, 'B');
}

std::string CombineFloat(std::string_view value, int lenth) {
  const auto point = value.find('.');
  if (point == value.npos) return std::string(value);
  // A second point ends the decimals, so "1.2.3" gives "1.2". With a `lenth` of 0 the point itself
  // stays: "1.5" gives "1.".
  const auto end = std::min(value.find('.', point + 1), value.size());
  if (end == point + 1) return std::string(value);
  return std::string(value.substr(0, std::min(end, point + 1 + static_cast<std::size_t>(std::max(lenth, 0)))));
}

std::string NumberTrim(std::string_view s) {
  // Without a point this is npos and the loop never runs, so "100" keeps its zeros. It also stops
  // once the point is gone: "10.00" ends as "10".
  const auto point = s.find('.');
  while (point < s.size() && (s.ends_with('0') || s.ends_with('.'))) s.remove_suffix(1);
  return std::string(s);
}

std::string ConvertToKMB(double data, int decimalPlaces) {
  if (std::abs(data) < 1000) {
    // nearbyint rounds ties to even by default, so 2.5 with no decimals gives 2.
    const double scale = std::pow(10., std::clamp(decimalPlaces, 0, kDoubleDigits));
    return Decimal(std::nearbyint(data * scale) / scale, kDoubleDigits);
  }
  constexpr std::array kUnits{"K", "M", "B", "KB"};
  std::size_t unit = 0;
  double divisor = 1000;
  // The last unit takes whatever is larger: 2.5e15 is divided by 1e12 and gives "2500KB".
  for (; unit + 1 < kUnits.size() && std::abs(data) >= divisor * 1000; ++unit) divisor *= 1000;
  return Decimal(Decimal2(data / divisor), kDoubleDigits) + kUnits[unit];
}

// Cuts the text because arithmetic would slip: 0.29 * 100 falls just below 29 and would be cut to
// 0.28.
double Decimal2(double num) { return ParseDouble(CombineFloat(Decimal(num, kDoubleDigits), 2)).value_or(num) + 0.; }

std::string AddCurrency(std::string_view s, int type, std::string_view value) {
  const auto first = Parse<float>(s), second = Parse<float>(value);
  if (!first || !second) throw std::invalid_argument(fmt::format("\"{}\" is not a number", first ? value : s));
  const float sum = *first + *second;
  const bool whole = type == kCoinType || type == kPropType;
  return whole ? Decimal(std::nearbyint(sum), kDoubleDigits) : Decimal(sum, kFloatDigits);
}

int largest(float value) {
  using Limits = std::numeric_limits<int>;
  // Clamped as a double, since a float cannot hold the largest int exactly, and casting a value
  // outside the range is undefined. NaN would pass through the clamp, so it is caught first.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::ceil(value), Limits::min(), Limits::max()));
}

std::string str(std::int64_t value) { return std::to_string(value); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // For a text of blanks only, npos + 1 wraps to 0 and leaves it empty; the min below then keeps
  // substr within range.
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match forever without moving on, so it skips the loop. Replacements are
  // not searched again, so `to` may contain `from`.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

std::string MD5String(std::string_view content) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  EVP_Digest(content.data(), content.size(), digest.data(), &size, EVP_md5(), nullptr);
  return Hex(digest.data(), size);
}

std::string Base64Encode(std::string_view source) {
  // The encoder's closing zero lands on the string's own.
  std::string text((source.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(source.data()),
                  static_cast<int>(source.size()));
  return text;
}

std::string Base64Encode(std::string_view source, const char* encodeType) {
  const auto recoded = Recode(std::string(source), encodeType);
  return recoded ? Base64Encode(*recoded) : std::string(source);
}

std::string UrlEncode(std::string_view value) {
  std::string encoded;
  for (const char ch : value) {
    if (IsUrlSafeChar(ch)) {
      encoded += ch;
    } else if (ch == ' ') {
      encoded += '+';
    } else {
      // The masks drop the sign bits of a negative char: the byte C3 gives 12 and 3, hence "%C3".
      encoded += {'%', IntToHex(ch >> 4 & 15), IntToHex(ch & 15)};
    }
  }
  return encoded;
}

std::optional<std::string> UrlEncode(std::optional<std::string_view> bytes, int offset, int count) {
  if (!ValidateUrlEncodingParameters(bytes, offset, count)) return std::nullopt;
  return UrlEncode(bytes->substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

bool ValidateUrlEncodingParameters(std::optional<std::string_view> bytes, int offset, int count) {
  if (!bytes && count == 0) return false;
  // Added in 64 bits, since two large ints could overflow and slip past the test.
  if (!bytes || offset < 0 || count < 0 || std::int64_t{offset} + count > std::ssize(*bytes)) {
    throw std::out_of_range("The range to encode lies outside its bytes");
  }
  return true;
}

bool IsUrlSafeChar(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         std::string_view("-_.!*()").find(ch) != std::string_view::npos;
}

char IntToHex(int n) { return static_cast<char>(n < 10 ? '0' + n : 'A' + n - 10); }

bool IsEmail(std::string_view inputData) {
  return RE2::FullMatch(std::string(inputData), Single<EmailPattern>().pattern);
}

std::string getuuId() {
  auto bytes = SecureBytes<std::array<unsigned char, 16>>();
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
  std::string text = Hex(bytes.data(), bytes.size());
  // Each position counts the dashes already inserted, so the order matters; the groups come out as
  // 8-4-4-4-12 digits.
  for (const std::size_t at : {8, 13, 18, 23}) text.insert(at, 1, '-');
  return text;
}

std::string getRandomString(int length) {
  constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
  constexpr int kFirstChoices = 32;
  // The first 32 characters of the alphabet are a to z and A to F, so the text cannot start with a
  // digit.
  std::string text(1, kAlphabet[SecureRandom(kFirstChoices)]);
  while (std::ssize(text) < length) text += kAlphabet[SecureRandom(kAlphabet.size())];
  return text;
}

// With 64 random bits, the remainder favours small results by a negligible amount for any int. A
// count of zero or less gives 0 without a draw.
int SecureRandom(int count) { return count > 0 ? static_cast<int>(SecureBytes<std::uint64_t>() % count) : 0; }

std::int64_t ToSeconds(DateTime dateTime) { return std::llrint(dateTime.SecondsSince({})); }
std::int64_t ToMilliseconds(DateTime dateTime) { return dateTime.ms; }

DateTime ConvertTimeToUtc(DateTime dateTime, double hours) {
  // With a local clock two hours ahead of UTC and `hours` at 8, 12:00 becomes 10:00 and then
  // 18:00.
  return dateTime.AddSeconds(-Clock::Inst().UtcOffsetSeconds()).AddHours(hours);
}

Node& AddChild(Node& trans) { return trans.CreateChild("Child"); }

void ClearChildren(Node& trans) {
  const auto children = trans.Children();
  std::for_each(children.rbegin(), children.rend(), [](Node* child) { child->Destroy(); });
}

void resetRectTransform(Node& rect) {
  constexpr Vec2 kBottomRight{1, 0};
  Placement placement = rect.GetPlacement();
  placement.anchorMin = placement.anchorMax = kBottomRight;
  placement.sizeDelta = Screen::Size() / Canvas::PixelsPerUnit();
  // Needs the size set just above. A centred pivot (0.5, 0.5) gives half the width to the left and
  // half the height up, which puts the rectangle's corner on the anchor.
  placement.anchoredPosition = (placement.pivot - kBottomRight) * placement.sizeDelta;
  rect.SetPlacement(placement);
}

Vec2 GetFitSize(Vec2 oriSize, int frameSize) {
  const float longer = std::max(oriSize.x, oriSize.y);
  // 200 by 100 in a frame of 50 gives 50 by 25. An empty size gives zero instead of dividing by
  // it.
  return longer > 0 ? oriSize * static_cast<float>(frameSize) / longer : Vec2(0);
}

}  // namespace Quobin::SDK::GameUtils
