#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// A notice whose text is part of its template.
class Toast : public engine::Component {
 public:
  /// It hides again after three seconds, or with its view.
  void Show();

 private:
  void OnDisable() override { GetNode().SetActive(false); }
};

}  // namespace HXGame
