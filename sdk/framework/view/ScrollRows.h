#pragma once

#include "sdk/framework/view/Assets.h"
#include "sdk/framework/view/UIScrollView.h"

namespace Quobin::SDK {

/// The `Row` in a cell of a `UIScrollView`, made from the template `item` when the cell is new.
template <class Row>
[[nodiscard]] Row& RowIn(engine::Node& cell, std::string_view item) {
  if (cell.ChildCount() == 0) Assets::LoadPrefab(item, &cell);
  return cell.Child(0).Require<Row>();
}

}  // namespace Quobin::SDK
