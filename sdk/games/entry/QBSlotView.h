#pragma once

#include "sdk/games/entry/EntryIcon.h"

namespace Quobin::SDK {

/// An icon that opens the slot machine, with a small reel that keeps stepping: the template "Entry/QBSlotView".
class QBSlotView : public EntryIcon {
 public:
  QBSlotView();

  void startDoScroll();

 private:
  void Bind(engine::Fields& fields) override;
  void Animate() override { startDoScroll(); }

  engine::Ref<engine::Image> mNum;
  /// Where the reel goes next, in strip lengths.
  float value = 0;
};

}  // namespace Quobin::SDK
