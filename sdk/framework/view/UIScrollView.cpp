/*
 * Scrolls a long list with a fixed set of containers, moving those that leave one end to the other
 * and asking listeners to refill them. InitItem resets the pool, sizes the content and announces
 * the first cells; from then on Update compares the content's position with mPrePos and shifts
 * whole rows, or columns in a horizontal list. A full pool holds the cells from mIndex -
 * mInitCount up to, but not including, mIndex, in the order of mItemList.
 */
#include "sdk/framework/view/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/WMDebug.h"

using namespace engine;
using namespace Quobin::SDK;
using Quobin::WMDebug;

namespace {

void HangFromTopLeft(Node& node) {
  constexpr Vec2 kTopLeft{0, 1};
  const Vec2 size = node.Size();
  node.SetAnchors(kTopLeft, kTopLeft);
  node.SetPivot(kTopLeft);
  node.SetSize(size);
}

}  // namespace

void UIScrollView::Bind(Fields& fields) {
  ENGINE_BIND(fields, mDirection, mPadding, mLineNum, mColumnsNum, Cell_Width, Cell_Height);
}

void UIScrollView::InitScrollViewStyle(eMoveDir direction, float padding, int lineNum, int colNum, float cellWidth,
                                       float cellHeight) {
  mDirection = direction;
  mPadding = padding;
  mLineNum = lineNum;
  mColumnsNum = colNum;
  Cell_Width = cellWidth;
  Cell_Height = cellHeight;
  InitScrollView();
}

void UIScrollView::InitScrollView() {
  mScrollRect = GetNode().Get<ScrollView>();
  if (!mScrollRect) return WMDebug::Log("ScrollRect is null");
  mScrollRect->horizontal = !IsVertical();
  mScrollRect->vertical = IsVertical();

  if (GetNode().ChildCount() == 0) return WMDebug::Log("panel is null");
  mPanel = GetNode().Child(0);
  HangFromTopLeft(*mPanel);

  mInitCount = mLineNum * mColumnsNum;
  mCellSize = IsVertical() ? Cell_Height : Cell_Width;
  // How many cells share one scrolling step: at least 1, because SetMaxCount and Place divide by
  // it.
  mCellScal = std::max(1, IsVertical() ? mLineNum : mColumnsNum);
  Reset();
}

void UIScrollView::Reset() {
  mItemList.clear();
  mAllCount = mIndex = 0;
  mPrePos = 0;
  if (!mPanel) return;
  // Hidden children stay under the panel, where Container picks them up again by index.
  for (Node* child : mPanel->Children()) child->SetActive(false);
  mPanel->SetAnchoredPosition(Vec2(0));
  if (mScrollRect) mScrollRect->StopMovement();
}

void UIScrollView::InitItem(int count) {
  InitScrollView();
  if (!mPanel) return;
  // Must follow InitScrollView, whose Reset zeroes the count, and precede Place, which hides cells
  // beyond the count.
  SetMaxCount(count);
  for (; mIndex < std::min(mInitCount, count); ++mIndex) {
    Node& container = Container(mIndex);
    Place(container, mIndex);
    mItemList.emplace_back(container);
    DispatchEvent(eUIScrollViewEvent::InitItem, {mIndex, container});
  }
}

void UIScrollView::SetMaxCount(int count) {
  mAllCount = std::max(count, 0);
  const int steps = GameUtils::largest(static_cast<float>(mAllCount) / mCellScal);
  mMaxPos = steps * mCellSize + mPadding;
  const float length = mMaxPos + mPadding;
  if (mPanel)
    mPanel->SetSize(IsVertical() ? Vec2(mLineNum * Cell_Width, length) : Vec2(length, mColumnsNum * Cell_Height));
}

Node& UIScrollView::Container(int index) {
  if (index < mPanel->ChildCount()) return mPanel->Child(index);
  Node& container = GameUtils::AddChild(*mPanel);
  container.SetName(std::to_string(index + 1));
  HangFromTopLeft(container);
  return container;
}

void UIScrollView::Place(Node& container, int cell) const {
  // The division is between integers: with 3 cells to a row, cell 7 lands in row 2, column 1.
  const float along = cell / mCellScal * mCellSize + mPadding;
  const int across = cell % mCellScal;
  container.SetSize(CellRect());
  container.SetAnchoredPosition(IsVertical() ? Vec2(across * Cell_Width, -along) : Vec2(along, -across * Cell_Height));
  container.SetActive(cell < mAllCount);
}

void UIScrollView::Refill(Node& container, int cell) {
  Place(container, cell);
  // Cells past the end complete the last row. They are hidden and raise no event, yet still count
  // in mIndex, so that ShiftBack can undo a whole row.
  if (cell >= mAllCount) return;
  const EventArg item = container.ChildCount() > 0 ? EventArg(container.Child(0)) : EventArg();
  DispatchEvent(eUIScrollViewEvent::UpdateItem, {cell, item});
}

void UIScrollView::Update() {
  // A pool that is not full holds the whole list.
  if (!mPanel || mItemList.empty() || std::ssize(mItemList) < mInitCount) return;
  // Falls from 0 as the list scrolls on. With cells of 100, a position of -250 against an mPrePos
  // of 0 shifts one row, to -100; the difference of -150 then lies between the thresholds.
  const float pos = IsVertical() ? -mPanel->AnchoredPosition().y : mPanel->AnchoredPosition().x;
  // The two thresholds lie a step apart, so that the pool does not flutter around one position. A fling or a jump may
  // cover many steps in a frame, and the pool catches up with it at once, or the rows in view would be blank.
  if (pos - mPrePos < -2 * mCellSize) {
    while (pos - mPrePos < -2 * mCellSize && mPrePos > -mMaxPos && mIndex < mAllCount) ShiftForward();
  } else {
    while (pos - mPrePos > -mCellSize && std::nearbyint(mPrePos) < 0) ShiftBack();
  }
}

void UIScrollView::ShiftForward() {
  mPrePos -= mCellSize;
  for (int i = 0; i < mCellScal && !mItemList.empty(); ++i) {
    std::ranges::rotate(mItemList, mItemList.begin() + 1);
    Refill(*mItemList.back(), mIndex++);
  }
}

void UIScrollView::ShiftBack() {
  // Fractional cell sizes can leave a tiny remainder here instead of 0, which is why Update rounds
  // mPrePos before it steps back again.
  mPrePos += mCellSize;
  for (int i = 0; i < mCellScal && !mItemList.empty(); ++i) {
    std::ranges::rotate(mItemList, mItemList.end() - 1);
    // mIndex drops first: with a pool of 10 and mIndex at 12, the front container takes cell 1.
    Refill(*mItemList.front(), --mIndex - mInitCount);
  }
}
