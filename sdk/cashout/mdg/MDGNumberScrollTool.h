#pragma once

#include <array>

#include "engine/motion/Tween.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A counter of seven drums, which only ever roll upward.
class MDGNumberScrollTool : public engine::Component {
 public:
  /// Shows the last seven digits.
  void SetNumber(int num);

  int m_Number = 0;

 private:
  struct Drum {
    engine::MaterialPtr material;
    int digit = 0;
    engine::Tween roll;
  };

  void OnCreate() override;
  void Scorll(Drum& drum, int digit);

  /// From the units up.
  std::array<Drum, 7> m_drums;
};

/// "Your contribution:$1,234.50".
[[nodiscard]] std::string ContributionText(float dollars);
/// Two decimals, and commas between the thousands.
[[nodiscard]] std::string GroupedAmount(float amount);

}  // namespace Quobin::SDK
