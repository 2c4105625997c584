#pragma once

#include <deque>

#include "engine/Engine.h"
#include "sdk/framework/events/GameEventComponent.h"

ENGINE_ENUM(eMoveDir, Horizontal, Vertical)

enum class eUIScrollViewEvent {
  InitItem,    ///< the cell and its container: fill it, making the item its first child if it has none
  UpdateItem,  ///< the cell and the container's first child, which now shows it
  DragTop,
  DragDown,
};

/// A long list on a small pool of items, beside a `ScrollView` whose content is the node's first child. A container is
/// as large as a cell. The pool must hold two rows more than can be seen.
class UIScrollView : public GameEventComponent {
 public:
  /// The pool is `lineNum` cells wide and `colNum` high, of which a vertical list scrolls the rows.
  void InitScrollViewStyle(eMoveDir direction, float padding, int lineNum, int colNum, float cellWidth,
                           float cellHeight);
  void InitScrollView();
  /// Shows `count` cells from the start. Subscribe to both events first.
  void InitItem(int count);
  void InitItem(int /*count*/, int /*startIndex*/) {}
  /// Changes the length of the list and leaves its items alone.
  void SetMaxCount(int count);
  void Reset();
  [[nodiscard]] engine::Vec2 CellRect() const { return {Cell_Width, Cell_Height}; }

  void Bind(engine::Fields& fields) override;
  void OnCreate() override { InitScrollView(); }
  void Update() override;

 private:
  [[nodiscard]] bool IsVertical() const { return mDirection == eMoveDir::Vertical; }
  engine::Node& Container(int index);
  void Place(engine::Node& container, int cell) const;
  void Refill(engine::Node& container, int cell);
  void ShiftForward();
  void ShiftBack();

  eMoveDir mDirection = eMoveDir::Vertical;
  float mPadding = 0;
  int mLineNum = 1, mColumnsNum = 10;
  float Cell_Width = 0, Cell_Height = 0;

  engine::Ref<engine::ScrollView> mScrollRect;
  engine::Ref<engine::Node> mPanel;
  std::deque<engine::Ref<engine::Node>> mItemList;
  int mAllCount = 0, mInitCount = 0, mIndex = 0, mCellScal = 1;
  float mPrePos = 0, mMaxPos = 0, mCellSize = 0;
};
