/*
 * Turns enum values into names and back by walking the text of the member list on each call,
 * counting values as the language does.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>

namespace engine::detail {
namespace {

struct Member {
  std::string_view name;
  // One below the first, so that a list whose first member has no given value starts at 0.
  int value = -1;
};

/// Walks a list such as "A, B = 8, C".
template <class Predicate>
std::optional<Member> FindMember(std::string_view members, Predicate matches) {
  const auto skip = [&](std::string_view characters) {
    members.remove_prefix(std::min(members.find_first_not_of(characters), members.size()));
  };
  Member member;
  for (skip(", "); !members.empty(); skip(", ")) {
    member = {members.substr(0, members.find_first_of(" =,")), member.value + 1};
    members.remove_prefix(member.name.size());
    skip(" =");
    // Without digits, `from_chars` leaves the value as counted: "A, B = 8, C" gives 0, 8 and 9.
    const char* end = std::from_chars(members.data(), members.data() + members.size(), member.value).ptr;
    members.remove_prefix(end - members.data());
    if (matches(member)) return member;
  }
  return std::nullopt;
}

}  // namespace

// Of members with equal values, the first listed gives the name.
std::string_view EnumName(std::string_view members, int value) {
  return FindMember(members, [&](const Member& member) { return member.value == value; }).value_or(Member{}).name;
}

std::optional<int> EnumValue(std::string_view members, std::string_view name) {
  const auto found = FindMember(members, [&](const Member& member) { return member.name == name; });
  return found ? std::optional(found->value) : std::nullopt;
}

}  // namespace engine::detail
