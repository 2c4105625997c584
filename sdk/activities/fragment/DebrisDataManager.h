#pragma once

#include "sdk/activities/fragment/QBFragmentActiveModel.h"
#include "sdk/activities/fragment/WinBigPrizesData.h"

namespace Quobin::SDK {

/// Holds the latest activity record, and turns it into what the views show.
class DebrisDataManager {
 public:
  static DebrisDataManager& ins() { return engine::Single<DebrisDataManager>(); }

  /// Builds the page record anew; null before the first successful begin.
  const WinBigPrizesData* GetWinBigPrizesData(bool showToast);
  /// The last spin cell that has the reward's id, else the first cell.
  [[nodiscard]] static WinData SearchWinID(const QBFragmentActiveModel& record);
  /// The reward of the latest settle.
  [[nodiscard]] AccountData GetAccountData() const;

  /// These also bring the page record up to date. A module that is missing allows no plays.
  AdInfoData GetBubbleAdInfoData();
  AdInfoData GetSpinAdInfoData();

  /// Seconds to the first floating bubble, and from one to the next; -1 when the server names none.
  [[nodiscard]] int GetBubbleStartTime() const;
  [[nodiscard]] int GetBubbleIntervalTime() const;

  /// The sections of the current page record; null for one that is absent.
  [[nodiscard]] const MyPrizeData* GetMyPrizeData() const;
  [[nodiscard]] const BubbleData* GetBubbleData() const;
  [[nodiscard]] const LuckySpinData* GetLuckySpinData() const;
  [[nodiscard]] const DetailData* GetDetailData() const;

  std::optional<QBFragmentActiveModel> qBFragmentActiveModel;
  std::optional<WinBigPrizesData> winBigPrizesData;
  /// The floating bubble's countdowns, as JSON.
  std::string bubbleShowLimit;
};

}  // namespace Quobin::SDK
