#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Config {

/// Shows a reward's icon in the image of its node.
class QBCurrencyIconConfig : public engine::Component {
 public:
  /// The coin for asset type 0, the cash for 8; any other type leaves the image as it is.
  void SetIcon(int type);
  void SetIcon(engine::SpritePtr sp);
  /// Sizes the image so that its sprite's longer side is `frameSize`.
  void FitSize(int frameSize);
};

}  // namespace Quobin::SDK::Config
