/*
 * Shows the player's past draws in a pop-up whose height follows the number of records. Show
 * stores the records and fits the panel, then has the scroll view fill its rows through the two
 * events, which read mList by index.
 */
#include "sdk/activities/raffle/RaffleRecordWidget.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/framework/view/ScrollRows.h"

namespace Quobin::SDK {

using namespace engine;

void RaffleRecordItem::Bind(Fields& fields) {
  ENGINE_BIND(fields, mPrizeName, mHistoryRound, mMyNumber, mWinNumber, m_won);
}

void RaffleRecordItem::Show(const RecordData& data) {
  mData = data;
  mPrizeName->SetText(mData.title);
  mHistoryRound->SetText(mData.round);
  mMyNumber->SetText(mData.no);
  mWinNumber->SetText(mData.luckyNo);
  // Two empty numbers are equal, so a record without a ticket must be ruled out first.
  m_won->SetActive(!mData.no.empty() && mData.no == mData.luckyNo);
}

void RaffleRecordWidget::Bind(Fields& fields) { ENGINE_BIND(fields, mScroll, mCloseBtn, m_empty, mItem); }

void RaffleRecordWidget::OnCreate() {
  m_panel = &GetNode().At("Panel");
  // Measured before FitPanel shrinks anything; later readings would make the panel smaller with
  // each opening.
  m_panelHeight = m_panel->Size().y;
  m_listHeight = mScroll->GetNode().Size().y;
  mCloseBtn->onClick.Add(WhileAlive(&RaffleRecordWidget::OnCloseBtn_Clcik));
  mScroll->AddEvent(eUIScrollViewEvent::InitItem, WhileAlive(&RaffleRecordWidget::onInitItem));
  mScroll->AddEvent(eUIScrollViewEvent::UpdateItem, WhileAlive(&RaffleRecordWidget::onUpdateItem));
}

void RaffleRecordWidget::Show(const std::vector<RecordData>& data) {
  Show();
  mList = data;
  m_empty->SetActive(mList.empty());
  FitPanel(static_cast<int>(mList.size()));
  mScroll->InitItem(static_cast<int>(mList.size()));
  AppsFlyerEventTracker::Track(eventGameTrack::Lucky_Recordpage_show);
}

void RaffleRecordWidget::FitPanel(int rows) {
  // With room for 500 and cells of 120, three rows give 360 and the panel loses 140; five rows
  // keep 500.
  const float list = rows == 0 ? m_listHeight : std::min(m_listHeight, rows * mScroll->CellRect().y);
  mScroll->GetNode().SetHeight(list);
  m_panel->SetHeight(m_panelHeight - (m_listHeight - list));
}

void RaffleRecordWidget::onInitItem(const EventArgs& args) {
  RowIn<RaffleRecordItem>(*args[1].ToNode(), mItem).Show(mList.at(args[0].ToInt()));
}

void RaffleRecordWidget::onUpdateItem(const EventArgs& args) {
  args[1].ToNode()->Require<RaffleRecordItem>().Show(mList.at(args[0].ToInt()));
}

}  // namespace Quobin::SDK
