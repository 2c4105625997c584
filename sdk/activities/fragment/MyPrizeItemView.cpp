/*
 * Builds the list of prizes and words the reminder for a prize that needs more pieces.
 * `MyPrizeItemView` copies the data, destroys the old rows and makes new ones over several frames.
 * A tap on a row first passes the status check, and then hands that row's prize to
 * `WinBigPrizesView`.
 */
#include "sdk/activities/fragment/MyPrizeItemView.h"

#include "sdk/framework/util/GameUtils.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/activities/fragment/WinBigPrizesView.h"
#include "sdk/activities/shared/ServerPicture.h"
#include "sdk/framework/view/Assets.h"
#include "sdk/framework/view/ScrollRows.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kFillSeconds = .5f;
/// More rows than a player would scroll through, each with a picture to fetch.
constexpr std::size_t kMostPrizes = 50;

float Progress(const MyPrizeItemData& prize) {
  // A target of zero or less gives an empty bar instead of a division by zero. Otherwise 3 of 12
  // pieces give .25, and 15 of 12 are held at 1.
  if (prize.maxcount <= 0) return 0;
  return std::clamp(static_cast<float>(prize.currentcount) / static_cast<float>(prize.maxcount), 0.f, 1.f);
}

}  // namespace

void MyPrizeItem::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_Image, m_Slider, m_ItemName, m_CurrentCount, m_MaxCount);
}

void MyPrizeItem::_Init() { BindSheetButton(&GetNode(), WhileAlive(&MyPrizeItem::ClickHundler)); }

void MyPrizeItem::_RefreshData(const IData& data) {
  m_MyPrizeItemData = dynamic_cast<const MyPrizeItemData&>(data);
  m_ItemName->SetText(m_MyPrizeItemData.name);
  m_CurrentCount->SetText(std::to_string(m_MyPrizeItemData.currentcount));
  m_MaxCount->SetText(fmt::format("/{}", m_MyPrizeItemData.maxcount));
  ServerPicture::On(*m_Image).Load(m_MyPrizeItemData.img_drs);
  Tween::Fill(*m_Slider, Progress(m_MyPrizeItemData), kFillSeconds);
}

void MyPrizeItem::ClickHundler() {
  if (!Requests::CheckStatus()) return;
  Requests::Track(DebrisConfig::kPrizeTapped);
  WinBigPrizesView::ins()->ShowGetPrizeItemView(m_MyPrizeItemData);
}

void MyPrizeItemView::Bind(Fields& fields) { ENGINE_BIND(fields, m_Item, m_content); }

void MyPrizeItemView::_RefreshData(const IData& data) {
  m_MyPrizeData = dynamic_cast<const MyPrizeData&>(data);
  RefreshView();
}

void MyPrizeItemView::RefreshView() {
  // Stopped before the rows are cleared, or the running routine would go on adding rows of the old
  // list to the new one.
  m_Making.Stop();
  for (const Ref<MyPrizeItem>& row : std::exchange(m_Items, {})) row->GetNode().Destroy();
  m_Making = StartRoutine(MakeRows());
}

Routine MyPrizeItemView::MakeRows() {
  const auto prizes = GameUtils::FirstShown(m_MyPrizeData.myPrizeItemDatas, kMostPrizes, "prizes");
  // This method is no coroutine itself: it returns before the rows are made, so the lambda keeps
  // `prizes` by value.
  return MakeRowsOverFrames(
      prizes.size(),
      [this, prizes](std::size_t made) {
        const Ref<MyPrizeItem> row = Assets::LoadView<MyPrizeItem>(m_Item, m_content);
        row->_RefreshData(prizes[made]);
        // Remembered so that the next refresh can destroy the row, including rows of a list that
        // was only partly made.
        m_Items.push_back(row);
      },
      GetNode());
}

void GetPrizeItemView::Bind(Fields& fields) { ENGINE_BIND(fields, m_Text, m_Image, m_Ok); }

void GetPrizeItemView::_Init() {
  BindButton(m_Ok, [] {
    Requests::Track(DebrisConfig::kReminderTapped);
    WinBigPrizesView::ins()->HideGetPrizeItemView();
  });
}

void GetPrizeItemView::_RefreshData(const IData& data) {
  m_MyPrizeItemData = dynamic_cast<const MyPrizeItemData&>(data);
  // The number is the prize's whole target and not the rest: with 3 of 12 pieces it says 12.
  m_Text->SetText(fmt::format("Not Enough Puzzles\n  Collect {} Puzles could redeem\n {}", m_MyPrizeItemData.maxcount,
                              m_MyPrizeItemData.name));
  ServerPicture::On(*m_Image).Load(m_MyPrizeItemData.img_drs);
}

}  // namespace Quobin::SDK
