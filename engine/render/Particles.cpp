/*
 * Throws short-lived sprites and moves them frame by frame until their life runs out. Play resets
 * the counters and emits the burst; Update then moves and ages what is in flight, drops the
 * expired and emits at the rate until the duration has passed. Paint turns the survivors into
 * tinted quads. Stop only ends the emission, while disabling also discards what is flying.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Singles.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

/// A source of their own, so that a change of decoration does not change what a seeded game deals.
struct DecorationRandom : Random {
  DecorationRandom() : Random(1) {}
};

}  // namespace

void Particles::Bind(Fields& fields) {
  Graphic::Bind(fields);
  ENGINE_BIND(fields, sprites, colors, burst, rate, duration, life, speed, direction, particleSize, spin, gravity, drag,
              endScale, autoplay);
  // Emit picks by a remainder of each list's size, so an empty list would divide by zero.
  if (sprites.empty() || colors.empty()) fields.Fail("particles need sprites and colours");
}

void Particles::OnEnable() {
  if (autoplay) Play();
}

void Particles::OnDisable() {
  Stop();
  m_particles.clear();
}

void Particles::Play() {
  m_playing = rate > 0;
  m_elapsed = m_owed = 0;
  for (int i = 0; i < burst; ++i) Emit();
}

void Particles::Emit() {
  Random& random = Single<DecorationRandom>();
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const auto oneOf = [&](const auto& list) { return list[random.Next() % list.size()]; };
  m_particles.push_back({
      .position = GetNode().LocalRect().At({random.Value(), random.Value()}),
      .velocity = Direction(within(direction)) * within(speed),
      .age = 0,
      .life = within(life),
      .size = within(particleSize),
      .angle = spin == Vec2(0) ? 0 : within({0, 360}),
      .spin = within(spin),
      .sprite = oneOf(sprites).get(),
      .color = oneOf(colors),
  });
}

void Particles::Update() {
  if (!IsPlaying()) return;
  const float seconds = Clock::Inst().DeltaTime();
  // The exponential makes drag independent of the frame rate: two steps of 10 ms keep the same
  // share of velocity as one of 20 ms.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Runs before Paint, so a painted particle's age is below its life and its fade stays above
  // zero.
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!m_playing) return;
  // The fraction carries over: at a rate of 30 and 60 frames a second, .5 is owed per frame and
  // one particle leaves every second frame.
  for (m_owed += rate * seconds; m_owed >= 1; --m_owed) Emit();
  m_elapsed += seconds;
  m_playing = duration <= 0 || m_elapsed < duration;
}

void Particles::Paint(Painter& painter) {
  constexpr float kFadeIn = .08f, kFadeOut = .35f;
  for (const Particle& particle : m_particles) {
    const Sprite& sprite = *particle.sprite;
    const float t = particle.age / particle.life;
    const Vec2 half = sprite.size / sprite.size.x * (particle.size * Lerp(1.f, endScale, t) / 2);
    const Vec2 right = Direction(particle.angle);
    const Affine place{right, {-right.y, right.x}, particle.position};

    auto corners = Painter::CornersOf({-half, half});
    for (Vec2& corner : corners) corner = place(corner);
    // The smallest wins: t = .04 gives .5 while fading in, t = .825 gives .5 while fading out.
    const float alpha = std::min({1.f, t / kFadeIn, (1 - t) / kFadeOut});
    painter.Quad(sprite.texture, corners, Painter::CornersOf(sprite.uv), particle.color * kWhite.WithAlpha(alpha));
  }
}

}  // namespace engine
