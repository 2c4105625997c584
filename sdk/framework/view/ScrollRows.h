#pragma once

#include <cstddef>
#include <functional>

#include "engine/time/Routine.h"
#include "engine/ui/Layout.h"
#include "sdk/framework/view/Assets.h"
#include "sdk/framework/view/UIScrollView.h"

namespace Quobin::SDK {

/// The `Row` in a cell of a `UIScrollView`, made from the template `item` when the cell is new.
template <class Row>
[[nodiscard]] Row& RowIn(engine::Node& cell, std::string_view item) {
  if (cell.ChildCount() == 0) Assets::LoadPrefab(item, &cell);
  return cell.Child(0).Require<Row>();
}

/// Rows made in one frame, as many as a page shows at once: a long list comes in over a few frames.
inline constexpr std::size_t kRowsAFrame = 8;

/// Calls `make` with each index below `count`, `kRowsAFrame` a frame, and lays `list` out after each frame's rows.
inline engine::Routine MakeRowsOverFrames(std::size_t count, std::function<void(std::size_t)> make,
                                          engine::Ref<engine::Node> list) {
  for (std::size_t made = 0; made < count; ++made) {
    if (made > 0 && made % kRowsAFrame == 0) {
      engine::Layout::Rebuild(*list);
      co_await engine::NextFrame();
    }
    make(made);
  }
  engine::Layout::Rebuild(*list);
}

}  // namespace Quobin::SDK
