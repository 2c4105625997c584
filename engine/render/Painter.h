#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Material;
class Texture;

struct Vertex {
  Vec2 position, uv;
  /// Premultiplied.
  std::array<std::uint8_t, 4> color;

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Everything but the vertices that a draw call depends on.
struct DrawState {
  std::shared_ptr<Texture> texture;
  const Material* material = nullptr;
  /// In pixels of the target.
  Rect clip;
  bool opaque = false, grey = false;
  /// Set for a batch that is no draw call but a clear of its one area to this opaque colour, without a texture.
  std::optional<Color> fill;

  friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// One draw call: triangles, in pixels of the target.
struct Batch {
  DrawState state;
  std::vector<Vertex> vertices;
  /// What each graphic in it covers.
  std::vector<Rect> areas;
  /// For a material: from pixels to fractions of the graphic's rectangle, that rectangle's size, and its picture.
  Affine toRect;
  Vec2 rectSize{1};
  Rect uv{{0, 0}, {1, 1}};
};

/// What a graphic draws with. It gathers quads into as few batches as their overlaps allow.
class Painter {
 public:
  struct Brush {
    Affine toScreen;
    /// The graphic's rectangle, in its own space.
    Rect rect;
    Rect clip;
    Color tint = kWhite;
    const Material* material = nullptr;
    bool additive = false, grey = false;
  };

  /// In the graphic's own space; `color` is multiplied by the graphic's.
  void Quad(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Color color = kWhite,
            bool opaque = false);
  /// Corners in order around the quad.
  void Quad(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
            Color color = kWhite, bool opaque = false);
  [[nodiscard]] static std::array<Vec2, 4> CornersOf(const Rect& rect);
  /// In place of an opaque quad of one colour, in the graphic's own space: a clear of its pixels, the cheapest fill,
  /// and no draw call. It takes every pixel that the quad could, so it reaches up to `kFillReach` of a pixel past the
  /// area, where what the graphic draws next must lie. False, and nothing done, where the brush turns, tints, greys or
  /// blends what it draws.
  [[nodiscard]] bool Fill(const Rect& area, Color color);
  static constexpr float kFillReach = .25f;

  /// A graphic may change it between its quads.
  Brush brush;
  /// Ends a graphic.
  void Flush();
  /// What is drawn from now on joins no batch made so far, so that those stay as they are.
  void Seal() {
    m_sealed = m_used;
    if (m_lowestSealed == 0) m_lowestSealed = m_used;
  }
  /// The batches that were made before the first `Seal` that had any before it: none if an opaque graphic has hidden
  /// them since. What lies between one seal and the next is not counted, so that a window over a window leaves the
  /// lower window's batches to be drawn as they are.
  [[nodiscard]] std::size_t Sealed() const { return m_lowestSealed; }

  [[nodiscard]] std::span<const Batch> Batches() const { return std::span(m_batches).first(m_used); }
  /// Forgets the batches and keeps their memory.
  void Clear();

 private:
  /// Whether the pending graphic is opaque wherever anything can have been drawn, so that none of that need be.
  [[nodiscard]] bool HidesAllBatches() const;
  Batch& BatchFor(const Rect& area);
  Batch& NewBatch();

  std::vector<Batch> m_batches;
  std::size_t m_used = 0, m_sealed = 0, m_lowestSealed = 0;
  DrawState m_state;
  std::vector<Vertex> m_pending;
  Rect m_pendingUV;
};

}  // namespace engine
