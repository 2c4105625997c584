#pragma once

#include "sdk/core/Core.h"
#include "sdk/core/facade/HostRecords.h"

namespace Quobin::SDK {

class GameAchievementsView;

class GameAchievementsModel : public SharedModel<GameAchievementsModel> {};

/// The score's milestones and their boxes. The host counts the score; the server decides which award is due.
class GameAchievementsController : public ViewController<GameAchievementsView> {
 public:
  GameAchievementsController();

  void RegeistRewardLevel(engine::Callback<const AchievementConfig&> act);
  /// Settles the milestone `lasted` and shows its award; `act` hears of it as the box closes. A box that is still open
  /// by then is collected as it stands.
  void Show(int lasted, engine::Callback<const AchievementBackData&> act, const ViewDelegarePtr& viewImp);
  /// Reports nothing, but a prop is still credited.
  void Close() override;

 private:
  void GetRewards(int lasted, engine::Callback<const AchievementBackData&> act);
  void SendGameEnd(engine::Callback<const Adv&> act, engine::Callback<const std::string&> failed, int lasted);
  void OpenBox(int lasted, const Adv& adv, engine::Callback<const AchievementBackData&> act,
               const ViewDelegarePtr& viewImp);

  ViewDelegarePtr mViewImp;
};

}  // namespace Quobin::SDK
