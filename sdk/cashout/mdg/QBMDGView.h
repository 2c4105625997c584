#pragma once

#include "sdk/framework/Quobin.h"
#include "sdk/framework/util/DateTime.h"

namespace Quobin::SDK {

/// The gift's button and countdown, for a host's screen: include "GameMultiDayGiftView/Prefab/QBMDGView". It is also
/// what pops the gift up once that is initialised.
class QBMDGView : public engine::Component {
 private:
  void OnCreate() override;
  void OnStart() override;
  void FollowClock();
  void OnTime(DateTime current, DateTime start, DateTime end);
  /// Waits for its turn when another of the SDK's windows is up.
  engine::Routine PopUp();

  engine::Ref<engine::Button> m_open;
  engine::Ref<engine::Text> m_leaveTime;
  bool m_following = false;
};

}  // namespace Quobin::SDK
