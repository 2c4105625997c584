#pragma once

#include "sdk/core/Core.h"
#include "sdk/framework/view/BaseWidget.h"
#include "sdk/framework/view/UIScrollView.h"

namespace Quobin::SDK {

class RaffleRecordItem : public engine::Component {
 public:
  void Show(const RecordData& data);

 private:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Text> mPrizeName, mHistoryRound, mMyNumber, mWinNumber;
  engine::Ref<engine::Node> m_won;
  RecordData mData;
};

/// The draws that the player took part in, and how they fell.
class RaffleRecordWidget : public BaseWidget {
 public:
  using BaseWidget::Show;
  void Show(const std::vector<RecordData>& data);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void onInitItem(const EventArgs& args);
  void onUpdateItem(const EventArgs& args);
  void OnCloseBtn_Clcik() { Hide(); }
  /// A short list gets a short panel; an empty one keeps the room for its note.
  void FitPanel(int rows);

  engine::Ref<UIScrollView> mScroll;
  engine::Ref<engine::Button> mCloseBtn;
  engine::Ref<engine::Node> m_empty, m_panel;
  /// As the template has them: the room for the most rows that show at once.
  float m_panelHeight = 0, m_listHeight = 0;
  std::string mItem;
  std::vector<RecordData> mList;
};

}  // namespace Quobin::SDK
