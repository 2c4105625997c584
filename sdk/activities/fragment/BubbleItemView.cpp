/*
 * Lets a tapped bubble play only while the status check passes and the wheel stands still, and
 * hands its award to the page.
 */
#include "sdk/activities/fragment/BubbleItemView.h"

#include "sdk/activities/fragment/WinBigPrizesView.h"

namespace Quobin::SDK {

using namespace engine;

void BubbleItem::_Init() { BindSheetButton(m_Item, WhileAlive(&BubbleItem::ItemHundler)); }

void BubbleItem::ItemHundler() {
  if (Requests::CheckStatus() && !WinBigPrizesView::ins()->IsSpinning()) Play();
}

void BubbleItem::ShowAward(const AccountData& award) { WinBigPrizesView::ins()->ShowAccountView(award); }

void BubbleItemView::Bind(Fields& fields) { ENGINE_BIND(fields, m_BubbleItems); }

void BubbleItemView::_RefreshData(const IData& data) {
  // The cells are filled from the panel's own copy, as the page record is rebuilt in place.
  m_BubbleData = dynamic_cast<const BubbleData&>(data);
  RewardCell::Fill(m_BubbleItems, m_BubbleData.bubbleItemDatas);
}

}  // namespace Quobin::SDK
