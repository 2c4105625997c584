#pragma once

#include "sdk/core/ads/AdAdapter.h"

namespace Quobin::SDK {

class QBBannerWrapper {
 public:
  /// For a feature's view to call as it closes.
  static void RemoveBanner() {
    ++engine::Single<QBBannerWrapper>().m_removals;
    AdAdapter::HideBanner();
  }
  /// Lets a window that has put the banner aside see whether its owner has given it up since.
  [[nodiscard]] static int Removals() { return engine::Single<QBBannerWrapper>().m_removals; }

 private:
  int m_removals = 0;
};

}  // namespace Quobin::SDK
