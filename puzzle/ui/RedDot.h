#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// Marks the sign-in icon, its parent, until today's sign-in is done. It beats, but waits while a window's dim covers
/// it, so that what lies under the dim stands still and is drawn once.
class RedDot : public engine::Component {
 public:
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

 private:
  void OnStart() override;
  void Update() override;
};

}  // namespace HXGame
