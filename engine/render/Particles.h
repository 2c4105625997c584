#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Small sprites thrown from anywhere in the node's rectangle. They live in the node's space and fade out at the end.
class Particles : public Graphic {
 public:
  /// Throws the burst and goes on at the rate.
  void Play();
  /// Throws no more; those in flight finish.
  void Stop() { m_playing = false; }
  [[nodiscard]] bool IsPlaying() const { return m_playing || !m_particles.empty(); }

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Paint(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin;
    const Sprite* sprite;
    Color color;
  };

  void Emit();

  // Template values; each Vec2 but gravity is a range to draw from.
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors{kWhite};
  int burst = 0;
  float rate = 0;
  /// How long it throws at the rate; 0 is for ever.
  float duration = 0;
  Vec2 life{1}, speed{100}, direction{0, 360}, particleSize{32}, spin{0}, gravity{0};
  float drag = 0, endScale = 1;
  bool autoplay = true;

  std::vector<Particle> m_particles;
  float m_elapsed = 0, m_owed = 0;
  bool m_playing = false;
};

}  // namespace engine
