/*
 * Decodes UTF-8 one character at a time and steps back over it, with the caller holding the
 * offset.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace engine::Utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// `offset` must be inside the text. On a bad sequence it has moved by one byte only, so reading
// resumes at the very next byte.
char32_t Next(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || offset + length - 1 > text.size()) return kReplacement;

  // Keeps the lead's payload bits. E2 82 AC has length 3: 2, then 2 << 6 | 2 = 130, then 130 << 6
  // | 0x2C = 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(offset, length - 1)) {
    if (!IsContinuation(byte)) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  // The smallest code that needs each length; C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return kReplacement;
  offset += length - 1;
  return code;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
  while (offset > 0 && IsContinuation(text[--offset])) {
  }
  return offset;
}

}  // namespace engine::Utf8
