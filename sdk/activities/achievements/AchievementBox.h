#pragma once

#include "engine/storage/Record.h"
#include "sdk/core/Core.h"
#include "sdk/core/facade/HostRecords.h"

namespace Quobin::SDK {

struct AchievementInfo {
  /// Not 0 when the last milestone pays cash.
  int cash = 0;
  /// The factor on the doubling's badge.
  float multiple = 0;
  std::vector<int> points;
  ENGINE_RECORD(cash, multiple, points)
};

/// The `extensions` of an achievement round.
struct Achievement {
  /// A blank one when they have another shape.
  [[nodiscard]] static Achievement Of(const Adv& adv);

  AchievementInfo achievement;
  ENGINE_RECORD(achievement)
};

/// A settled milestone and its books. Its window shows it; a doubling keeps it for as long as it takes.
struct AchievementBox {
  [[nodiscard]] static DataSourcePtr MakeDataSource(std::string gameCode);

  /// If the window has gone meanwhile, the extra is credited and reported at once.
  void AddDoubling(const DoubledAwardInfo& data);
  /// Tells the host of as much of a prop award as it has not heard of yet.
  void CreditProp();

  Adv adv;
  Achievement achievement;
  engine::Callback<const AchievementBackData&> endSucceed;
  ViewDelegarePtr mViewImp;
  DataSourcePtr dataSource = MakeDataSource(GameUtils::s(eGameCode::achievement));

  AchievementAward achievementAward{};
  /// The extra awards, once a doubling has brought them.
  std::optional<std::vector<Balances>> doubledRewards{};
  bool doublingRequested = false, closed = false;
  float propsCredited = 0;
};

}  // namespace Quobin::SDK
