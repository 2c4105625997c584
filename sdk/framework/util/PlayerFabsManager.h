#pragma once

#include <string_view>

namespace Quobin::SDK {

/// The stored count of rewarded ads.
class PlayerFabsManager {
 public:
  static constexpr std::string_view ADreward = "ADreward";

  [[nodiscard]] static int ADrewardCount();
  static void SetADrewardCount(int count);

  /// The last value set in this run.
  int aDrewardCount = 0;
};

}  // namespace Quobin::SDK
