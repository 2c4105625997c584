#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  [[nodiscard]] static constexpr Color Rgb(unsigned hex) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, 1};
  }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// An upright rectangle; y points up, so `min` is its lower left corner.
struct Rect {
  Vec2 min{0}, max{0};

  [[nodiscard]] Vec2 Size() const { return max - min; }
  [[nodiscard]] Vec2 Center() const { return (min + max) * .5f; }
  /// The point at these fractions of the width and the height.
  [[nodiscard]] Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  [[nodiscard]] bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  [[nodiscard]] Rect Intersection(const Rect& other) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// A transform of the plane: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  [[nodiscard]] Vec2 operator()(Vec2 p) const { return x * p.x + y * p.y + origin; }
  /// The upright bounds of the transformed rectangle.
  [[nodiscard]] Rect operator()(const Rect& rect) const;
  [[nodiscard]] Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  /// A transform that flattens the plane has no inverse; it gives one that maps everything to the origin.
  [[nodiscard]] Affine Inverse() const;
};

template <class T>
[[nodiscard]] constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}
[[nodiscard]] constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

[[nodiscard]] float Length(Vec2 v);
/// The unit vector at this angle, anticlockwise from the x axis.
[[nodiscard]] Vec2 Direction(float degrees);
/// One step of a critically damped approach to `target`; `velocity` carries its state.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
