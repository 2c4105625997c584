#pragma once

#include "engine/Engine.h"

/// Fades the image, or else the text, of its node.
class FadeTween : public engine::Component {
 public:
  /// With `loop`, back and forth until stopped. Does nothing on an inactive node.
  void Play(engine::Color value, bool loop, float delay);
  /// To the original colour at this alpha.
  void Play(float a, bool loop, float delay);
  void StartPlay(engine::Color value, bool rewind);
  /// Restores this one's colour, and ends the running fade of every `FadeTween`.
  void Stop();

  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  float duration = .5f;

 private:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
  engine::Color startValue = engine::kTransparent, endValue = engine::kTransparent;
  bool Loop = false, playing = false;
};
