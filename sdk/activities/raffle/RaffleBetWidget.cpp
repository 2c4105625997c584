/*
 * Lists the draws in recycled rows and passes server updates to them. Show fills mList, which the
 * scroll view's events then read by index.
 */
#include "sdk/activities/raffle/RaffleBetWidget.h"

#include "sdk/framework/view/ScrollRows.h"

namespace Quobin::SDK {

using namespace engine;

void RaffleBetWidget::Bind(Fields& fields) { ENGINE_BIND(fields, mScroll, mItem); }

void RaffleBetWidget::OnCreate() {
  mScroll->AddEvent(eUIScrollViewEvent::InitItem, WhileAlive(&RaffleBetWidget::initItem));
  mScroll->AddEvent(eUIScrollViewEvent::UpdateItem, WhileAlive(&RaffleBetWidget::updateItem));
}

void RaffleBetWidget::Show(const Adv& adv, const DataSourcePtr& /*dataSource*/, const ViewDelegarePtr& /*viewImp*/) {
  RaffleBetData data = ReadRaffleExtension<RaffleBetData>(adv).value_or(RaffleBetData());
  mList.clear();
  m_rows.clear();
  // Each entry takes the time now as `received`, from which its ttl counts.
  for (RaffleBetItemData& draw : data.raffles) mList.push_back({std::move(draw)});
  GetNode().SetActive(!mList.empty());
  mScroll->InitItem(static_cast<int>(mList.size()));
}

void RaffleBetWidget::initItem(const EventArgs& args) {
  auto& row = RowIn<RaffleBetItem>(*args[1].ToNode(), mItem);
  row.updated = WhileAlive(&RaffleBetWidget::OnUpdated);
  m_rows.emplace_back(row);
  Fill(row, args[0].ToInt());
}

void RaffleBetWidget::updateItem(const EventArgs& args) {
  Fill(args[1].ToNode()->Require<RaffleBetItem>(), args[0].ToInt());
}

void RaffleBetWidget::Fill(RaffleBetItem& row, int index) {
  const Draw& draw = mList.at(index);
  // With a ttl of 600, a row filled again 45 seconds later goes on at 555.
  row.Show(draw.data, draw.received);
}

void RaffleBetWidget::OnUpdated(const RaffleBetItemData& data) {
  for (Draw& draw : mList) {
    // Also restarts `received`, as the new ttl counts from this reply.
    if (draw.data.id == data.id) draw = {data};
  }
  for (const auto& row : m_rows) {
    // Matched by id, since a recycled row may show another draw by now.
    if (row->Id() == data.id) row->Show(data);
  }
}

}  // namespace Quobin::SDK
