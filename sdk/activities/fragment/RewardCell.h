#pragma once

#include "sdk/activities/fragment/FragmentPanel.h"

namespace Quobin::SDK {

/// Shows one `RewardItemData`: a bubble, or a cell of the lucky spin.
class RewardCell : public FragmentPanel {
 public:
  /// Gives each cell its record, hides the spare cells, and tells how many are shown.
  template <class Cell>
  static int Fill(const std::vector<engine::Ref<Cell>>& cells, const std::vector<RewardItemData>& records) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      i < records.size() ? cells[i]->Present(records[i]) : cells[i]->_Close();
    }
    return static_cast<int>(std::min(cells.size(), records.size()));
  }

  void Bind(engine::Fields& fields) override;
  void _RefreshData(const IData& data) override;

  [[nodiscard]] const AccountData& GetAccountData() const { return m_AccountData; }

 protected:
  RewardItemData m_ItemData;
  AccountData m_AccountData;

 private:
  engine::Ref<engine::Image> m_Image;
  /// Marks a piece of a prize.
  engine::Ref<engine::Node> m_SmallPic;
};

/// A cell that is won by tapping it and watching a video.
class BubbleCell : public RewardCell {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  /// The gate, the video, the settle and the award.
  void Play();
  virtual void ShowAward(const AccountData& award) = 0;

  engine::Ref<engine::Node> m_Item;

 private:
  void Settle(const RewardItemData& cell, const AccountData& offer);
};

}  // namespace Quobin::SDK
