#pragma once

#include "sdk/activities/fragment/RewardCell.h"

namespace Quobin::SDK {

/// A bubble on the page.
class BubbleItem : public BubbleCell {
 public:
  void _Init() override;

 private:
  void ItemHundler();
  void ShowAward(const AccountData& award) override;
};

/// The page's section of bubbles.
class BubbleItemView : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _RefreshData(const IData& data) override;

 private:
  std::vector<engine::Ref<BubbleItem>> m_BubbleItems;
  BubbleData m_BubbleData;
};

}  // namespace Quobin::SDK
