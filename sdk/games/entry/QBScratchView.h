#pragma once

#include "sdk/games/entry/EntryIcon.h"

namespace Quobin::SDK {

/// An icon that opens the scratch card: the template "Entry/QBScratchView".
class QBScratchView : public EntryIcon {
 public:
  QBScratchView();

 private:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> mFinger;
};

}  // namespace Quobin::SDK
