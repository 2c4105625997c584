#pragma once

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// The server names currencies by these members' names.
ENGINE_ENUM(eCurrency, NONE, GOLD, USD, GOLD_CASH, CNY, LUCKY_SLOT)
/// The asset type of a balance or an award: `zichanleixing` on the wire.
ENGINE_ENUM(eCurrencyType, COIN = 0, Prop = 2, CASH = 8, SA_CASH = 9)

namespace Server {

/// One balance or award of a round.
struct Balances {
  [[nodiscard]] eCurrencyType Type() const { return static_cast<eCurrencyType>(zichanleixing); }
  /// 0 when `total` is no finite number.
  [[nodiscard]] double Amount() const;
  /// False for the blank that stands for an award which the server left out.
  [[nodiscard]] bool Exists() const { return !total.empty(); }
  bool operator==(const Balances&) const = default;

  std::string id;
  int zichanleixing = 0;
  std::string currency;
  std::string total;
  ENGINE_RECORD(id, zichanleixing, currency, total)
};

/// One balance of the login or of the withdraw history.
struct UserAccount {
  int zichanleixing = 0;
  std::string currency;
  /// A float would lose single coins above sixteen million.
  double total = 0;
  ENGINE_RECORD(zichanleixing, currency, total)
};

}  // namespace Server
}  // namespace Quobin::SDK
