#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

/// Declares `enum class Name` at namespace scope from one list of members, which also gives their names.
/// A member's value, when given, is a decimal literal: `ENGINE_ENUM(Asset, COIN = 0, CASH = 8, SA_CASH)`.
#define ENGINE_ENUM(Name, ...)     \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumMembers(Name) { return #__VA_ARGS__; }

namespace engine {
namespace detail {

std::string_view EnumName(std::string_view members, int value);
std::optional<int> EnumValue(std::string_view members, std::string_view name);

}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumMembers(value);
};

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
[[nodiscard]] std::string_view EnumName(E value) {
  return detail::EnumName(EnumMembers(value), static_cast<int>(value));
}

/// The member with exactly this name.
template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
  const auto value = detail::EnumValue(EnumMembers(E{}), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
