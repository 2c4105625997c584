#include "sdk/core/ads/Statistics.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/SaveKey.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/core/tracking/AppsFlyerAdapter.h"
#include "sdk/framework/util/QBDebug.h"

namespace Quobin::SDK {

using namespace engine;

constexpr int kMilestoneStep = 5;

Statistics::Statistics() : successTimes(Preferences::Inst().GetInt(SaveKey::AdSuccessTimes)) {}

void Statistics::SendData(const std::string& gameCode, adType adtype, int type) {
  Inst().StatisticsAds(type);
  if (gameCode.empty()) return;
  const SendStatisticsData request{
      gameCode,
      {.video = adtype == adType::rewardedVideo, .interstitial = adtype == adType::interstittial, .type = type}};
  ServerNet::Inst().SendStatistics(request, [](int code) {
    QBDebug::Log(code == 0 ? "Statistics->广告统计上传成功" : "Statistics->广告统计上传失败", ColorType::Statistics);
  });
}

void Statistics::StatisticsAds(int type) {
  if (type != kClosed) return;
  Preferences::Inst().SetInt(SaveKey::AdSuccessTimes, ++successTimes);
  if (successTimes <= kMilestoneStep || successTimes % kMilestoneStep == 0) {
    AppsFlyerAdapter::Track(fmt::format("ad_show_{}", successTimes));
  }
  QBDebug::LogFormat("QBSDK->Statistics->广告次数:{}", ColorType::Statistics, successTimes);
}

}  // namespace Quobin::SDK
