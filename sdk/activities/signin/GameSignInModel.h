#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

inline constexpr int kSignInDays = 7;

struct CheckInfo {
  /// Nothing for a round that has no such record, or whose record names no day.
  [[nodiscard]] static std::optional<CheckInfo> Of(const Adv& round);

  [[nodiscard]] bool Claimed() const { return check == 1; }
  [[nodiscard]] bool Finished() const { return Claimed() && today >= kSignInDays; }

  /// The current day, from 1; and 1 once it has been claimed.
  int today = 0, check = 0;
  /// One for each day, in order.
  std::vector<Balances> awards;
  ENGINE_RECORD(today, check, awards)
};

/// The `extensions` of a sign-in round.
struct SignIn {
  CheckInfo checkin;
  ENGINE_RECORD(checkin)
};

class GameSignInModel : public SharedModel<GameSignInModel> {
 public:
  /// The days claimed on this install. With all seven the activity is over.
  [[nodiscard]] static int SignDays();
  static void SetSignDays(int days);

  /// Keeps the round as `beginData` and gives its record. One without a record empties the cache.
  std::optional<CheckInfo> Cache(const Adv& round);

  /// The latest round; it has a `CheckInfo`.
  std::optional<Adv> beginData;
  /// True until the server says otherwise, so that no red dot shows on a guess.
  bool SignToday = true;
};

}  // namespace Quobin::SDK
