#pragma once

#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at `offset` and moves past it. A byte that starts no valid one reads as `kReplacement`.
char32_t Next(std::string_view text, std::size_t& offset);
/// Where the character before `offset` starts, in valid text.
[[nodiscard]] std::size_t Previous(std::string_view text, std::size_t offset);

}  // namespace engine::Utf8
