#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// What lies between a won level and the next: perhaps a video, then the pass box and its pop-up. It belongs to the
/// board that was won, so an answer that comes after that board has gone changes nothing.
class LevelEnd : public engine::Object {
 public:
  /// May start the next level, and so destroy this object, before it returns.
  void Begin(int level);

  /// Starts the next level and reports the finished one to the SDK's tasks.
  static void DoNextLevel();

 private:
  void OfferVideo();
  /// Settles the box, once; `otherwise` runs when there is nothing to show.
  void Settle(engine::Action otherwise);

  bool m_settling = false;
};

}  // namespace HXGame
