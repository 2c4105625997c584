#pragma once

#include "sdk/activities/achievements/AchievementBox.h"
#include "sdk/framework/config/QBCurrencyIconConfig.h"

namespace Quobin::SDK {

/// The box of one milestone: its award, and the offer to double it.
class GameAchievementsView : public BaseView {
 public:
  using BaseView::Show;
  /// `type` is the milestone's number, which chooses the title.
  void Show(int type, const Adv& adv, const Achievement& achievement, engine::Callback<const AchievementBackData&> act,
            const ViewDelegarePtr& viewImp);
  /// Closes the box, and hands the host the award as it stands.
  void Collect();

 private:
  void OnCreate() override;
  void OnApplicationQuit() override;
  void OnClosed() override;

  void Show(const Adv& adv, const Achievement& achievement, engine::Callback<const AchievementBackData&> act,
            const ViewDelegarePtr& viewImp);
  /// Sets the icon, and gives the type that the host is told: for a prop, the id of one that is drawn now.
  int GetRewardType(int zichanleixing);

  void OnClaimClick();
  void OnNoThanksClick();
  void OnCloseClick();
  void SetButtonsEnabled(bool enabled);

  void ShowVideo(const DataSourcePtr& dataSource, engine::Action succeed);
  static void ShowInterstitial(const DataSourcePtr& dataSource, engine::Action succeed, engine::Action failed);
  void SendEndDouble(engine::Callback<const DoubledRes&> act);
  void ShowDoubleReward(const DoubledRes& data);
  void CountUp();

  engine::Ref<engine::Button> btnClose, btnUnlock;
  engine::Ref<engine::Node> btnClaimVideoIcon, light;
  engine::Ref<QBCurrencyIconConfig> mIcon;
  engine::Ref<engine::Text> rewardsNum, rewardsRate, claimText;
  engine::Ref<engine::Image> titleImage;

  std::shared_ptr<AchievementBox> m_box;
  /// A video has paid, so a doubling that failed is tried again without another.
  bool adshowed = false;
};

}  // namespace Quobin::SDK
