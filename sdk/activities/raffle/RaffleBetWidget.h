#pragma once

#include "sdk/activities/raffle/RaffleBetItem.h"
#include "sdk/framework/view/BaseWidget.h"
#include "sdk/framework/view/UIScrollView.h"

namespace Quobin::SDK {

/// The list of draws. It hides itself when there are none.
class RaffleBetWidget : public BaseWidget {
 public:
  using BaseWidget::Show;
  void Show(const Adv& adv, const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp);

 private:
  /// Rows are recycled, so a draw's ticket and the start of its countdown are kept here.
  struct Draw {
    RaffleBetItemData data;
    DateTime received = RaffleBetItem::Now();
  };

  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void initItem(const EventArgs& args);
  void updateItem(const EventArgs& args);
  void Fill(RaffleBetItem& row, int index);
  void OnUpdated(const RaffleBetItemData& data);

  engine::Ref<UIScrollView> mScroll;
  std::string mItem = "QBRaffleView/Prefab/RaffleBetItem";
  std::vector<Draw> mList;
  std::vector<engine::Ref<RaffleBetItem>> m_rows;
};

}  // namespace Quobin::SDK
