#pragma once

#include "sdk/activities/raffle/RaffleRecords.h"
#include "sdk/core/Core.h"
#include "sdk/framework/view/BaseWidget.h"

namespace Quobin::SDK {

/// The prize of a paid spin. It may be doubled; a gift card is claimed through the withdraw window.
class SpinSettleWidget : public BaseWidget {
 public:
  using BaseWidget::Show;
  /// Opens once the prize's picture has arrived, or has failed to.
  void Show(const Adv& adv, const RaffleSpinItemData& data, const DataSourcePtr& source,
            const ViewDelegarePtr& viewImp);
  /// The pixels at which it shows a prize's picture.
  [[nodiscard]] engine::Vec2 RewardSize() const;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Reveal();
  /// Here `doubled` is the whole factor, not the extra.
  [[nodiscard]] bool OffersDoubling() const { return mAdv.doubled > 1; }

  void OnClaimBtn_Click();
  void OnDoubleBtn_Click();
  void OnCloseBtn_Click();
  /// Until a video has paid on this page it plays one in place of `act`, so the first doubling takes two taps.
  void ShowVideo(const engine::Action& act);
  void ShowInterstitial();
  void RequestDoubling();
  void OnDoubled(const DoubledAwardInfo& info);

  engine::Ref<engine::Button> mCloseBtn, mClaimBtn;
  engine::Ref<engine::Node> mLight, mVideoIcon, bg;
  engine::Ref<engine::Image> mReward;
  engine::Ref<engine::Text> mNumber, mBtnTxt;

  Adv mAdv;
  RaffleSpinItemData mData;
  DataSourcePtr dataSource;
  ViewDelegarePtr mViewImp;
  bool videoShowed = false;
  /// There while this prize's doubling is on its way; the reply is bound to it.
  std::unique_ptr<Object> m_doubling;
};

}  // namespace Quobin::SDK
