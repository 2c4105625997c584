#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A countdown in six pictures of digits. It goes no higher than 99:59:59.
class LeaveTimeTool : public engine::Component {
 public:
  void UpdateTime(int totalSecond, bool roll);

 private:
  void Bind(engine::Fields& fields) override;
  void ShowPair(engine::Image& tens, engine::Image& units, int value) const;

  engine::Ref<engine::Image> mHour_0, mHour_1, mMinute_0, mMinute_1, mSecond_0, mSecond_1;
  /// The colon, then the digits from 9 down to 0.
  std::vector<engine::SpritePtr> mNumSps;
};

}  // namespace Quobin::SDK
