#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

/// The feature gate: which features this player may see.
namespace QBEntrance {

ENGINE_ENUM(EntranceType, Other, Turntable, Scratcher, Slot, WithdrawCoin, WithdrawMoney, DailyTask, SignIn, Bubble,
            Pass, Float, Multiple, Auto, Offline, PickOne, Card, Invite, NoviceWithdraw, Fragment, ThreeDayGift,
            Consume, ScoreArchivement, WithdrawMoneyCanEnter, WithdrawCoinCanEnter)

inline constexpr int kEntranceCount = static_cast<int>(EntranceType::WithdrawCoinCanEnter) + 1;

/// Whether each entrance is open.
class Table {
 public:
  explicit Table(bool open = false) { m_open.fill(open); }

  [[nodiscard]] bool operator[](EntranceType entrance) const { return m_open.at(static_cast<std::size_t>(entrance)); }
  bool& operator[](EntranceType entrance) { return m_open.at(static_cast<std::size_t>(entrance)); }

 private:
  std::array<bool, kEntranceCount> m_open;
};

/// All closed until the login has succeeded; from then on the same for the run.
[[nodiscard]] const Table& Available();

/// Opens or closes the entrances that the server's codes stand for. Any other text is ignored.
void CheckForce(Table& table, const std::vector<std::string>& codes, bool show);

}  // namespace QBEntrance
