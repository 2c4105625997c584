#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// Marks the sign-in icon, its parent, until today's sign-in is done.
class RedDot : public engine::Component {
 public:
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

 private:
  void OnStart() override;
};

}  // namespace HXGame
