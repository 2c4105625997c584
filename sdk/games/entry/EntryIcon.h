#pragma once

#include "sdk/core/facade/EntranceHooks.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// An icon whose button opens a reward game through the facade, so that the facade's checks and refusal events
/// apply. The icons differ only in the game they open and in how they move.
class EntryIcon : public engine::Component {
 public:
  void OnOpenBtnClick();

 protected:
  using Opener = EntranceHooks::Opener EntranceHooks::*;
  explicit EntryIcon(Opener open) : m_open(open) {}

  void Bind(engine::Fields& fields) override;
  /// Wires the button, then starts the icon's motion.
  void OnCreate() override;
  virtual void Animate() {}

 private:
  Opener m_open;
  engine::Ref<engine::Button> mOpenBtn;
};

}  // namespace Quobin::SDK
