#pragma once

#include "sdk/core/Core.h"
#include "sdk/framework/config/QBPropConfig.h"

namespace Quobin::SDK {

/// A won round and its books. The settle dialog shows it; a doubling keeps it for as long as it takes.
struct Settlement {
  enum class Doubling { Offered, Watching, Requested, Done };

  /// Takes over the prop that is remembered for the game code, so that the next round draws its own.
  Settlement(Adv round, DataSourcePtr source, ViewDelegarePtr delegate);

  /// The last balance that an award went into, of a type that can be shown; null when there is none.
  [[nodiscard]] const Balances* AwardedBalance() const;
  /// Tells the host of the prop, if one was won: of the award, or after a doubling of the extra amount.
  void CreditProp() const;
  /// Completes the booking of the balances, and announces them.
  void BookBalances() const;
  /// Adds the extra awards, and takes the new totals.
  void AddDoubling(const DoubledAwardInfo& data);
  /// With the level, where the data source has one.
  void TrackDoubleDisplay() const;
  void TrackDoubleComplete(const std::optional<std::string>& error = {}) const;

  Adv mAdv;
  DataSourcePtr dataSource;
  ViewDelegarePtr mViewImp;
  std::optional<QBPropConfig::PropInfo> prop;
  Doubling doubling = Doubling::Offered;
  /// The extra award; a blank until a doubling has brought one.
  Balances mDoubleData;
};

}  // namespace Quobin::SDK
