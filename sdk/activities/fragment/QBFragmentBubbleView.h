#pragma once

#include "sdk/activities/fragment/AwardPopUp.h"
#include "sdk/activities/fragment/RewardCell.h"
#include "sdk/framework/view/BaseView.h"

namespace Quobin::SDK {

/// The bubble that floats over the game.
class QBBubbleItem : public BubbleCell {
 public:
  void _Init() override;

 private:
  void ItemHundler();
  void ShowAward(const AccountData& award) override;
};

/// The floating bubble's award. Taking it closes the window, and starts the wait for the next bubble.
class BubbleAccountItemView : public AwardPopUp {
  void OnTaken() override;
};

/// Lets one bubble drift about in a rectangle, off whose edges it bounces.
class QBFragmentBubbleView : public BaseView {
 public:
  static engine::Ref<QBFragmentBubbleView>& ins() { return engine::Instance<QBFragmentBubbleView>(); }

  using BaseView::Show;
  void Show(const BubbleItemData& data) { mItem->Present(data); }
  void ShowAccount(const IData& data);
  [[nodiscard]] bool ShowsPopUp() const override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  engine::Ref<QBBubbleItem> mItem;
  engine::Ref<BubbleAccountItemView> m_AccountItemView;
  /// World units a second. The rectangle is in the coordinates of the lane that holds the bubble.
  engine::Vec2 move{0};
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

}  // namespace Quobin::SDK
