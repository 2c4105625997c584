#pragma once

#include "sdk/games/entry/EntryIcon.h"

namespace Quobin::SDK {

/// An icon that opens the wheel, with a part that keeps turning: the template "Entry/QBWheelView".
class QBWheelView : public EntryIcon {
 public:
  QBWheelView();

 private:
  void Bind(engine::Fields& fields) override;
  void Animate() override;

  engine::Ref<engine::Node> mPoint;
};

}  // namespace Quobin::SDK
