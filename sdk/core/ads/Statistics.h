#pragma once

#include <string>

#include "sdk/core/ads/AdEventTracker.h"
#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK {

struct StatisticsData {
  int video = 0, interstitial = 0, type = 0;
  ENGINE_RECORD(video, interstitial, type)
};

struct SendStatisticsData {
  std::string game;
  StatisticsData statistics;
  ENGINE_RECORD(game, statistics)
};

/// Counts the full-screen ads of this install, and reports those of a reward game to the server.
class Statistics : public Singletion<Statistics> {
 public:
  /// What happened to the ad.
  static constexpr int kFailed = 0, kClosed = 1, kClicked = 2;

  Statistics();

  /// Without a game code the ad is only counted.
  static void SendData(const std::string& gameCode, adType adtype, int type);
  /// Counts a closed ad, and tells the attribution service of the first five and of every fifth.
  void StatisticsAds(int type);

 private:
  int successTimes;
};

}  // namespace Quobin::SDK
