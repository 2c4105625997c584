#pragma once

#include "sdk/core/ads/AdAdapter.h"

namespace Quobin::SDK {

class QBBannerWrapper {
 public:
  /// For a feature's view to call as it closes.
  static void RemoveBanner() { AdAdapter::HideBanner(); }
};

}  // namespace Quobin::SDK
