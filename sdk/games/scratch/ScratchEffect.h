#pragma once

#include "engine/motion/Tween.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Makes a winning icon bounce.
class ScratchEffect : public engine::Component {
 public:
  void Play();
  /// Puts the icon back where it was.
  void Stop();

  void Bind(engine::Fields& fields) override;

  /// Plays when it is created; a template calls it "auto".
  bool autoPlay = false;
  float scale = 1.2f, jumpY = 28;
  /// The delay before the first bounce.
  float interval = 0;
  int loop = -1;

 private:
  void OnCreate() override;

  engine::Tween sequence;
};

}  // namespace Quobin::SDK
