#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class RenderTarget;
class Texture;

/// What lies under a graphic that bakes (a window's dim), held as one picture the size of the screen,
/// which is drawn in its place while the batches under it stay as they were. A frame that changes them is drawn as it
/// is; the picture is made again once they have stood still for a frame, so that something that moves there on every
/// frame costs no more than it did without one.
class Backing {
 public:
  Backing();
  Backing(const Backing&) = delete;
  Backing& operator=(const Backing&) = delete;
  ~Backing();

  /// What to draw in place of `batches`: the picture and what lies over the first `beneath` of them, or `batches`
  /// themselves. `size` is the screen's, and `clear` the colour that it is cleared with first.
  [[nodiscard]] std::span<const Batch> Stand(std::span<const Batch> batches, std::size_t beneath, Vec2 size,
                                             Color clear);

  /// How many times the picture has been drawn.
  [[nodiscard]] int Drawn() const { return m_drawn; }
  /// Whether it stood for what lies under it in the last frame.
  [[nodiscard]] bool Stood() const { return m_stood; }
  /// Whether a graphic that bakes was drawn in the last frame, so that what lay under it may stand as one picture.
  [[nodiscard]] bool Covers() const { return m_covers; }
  /// The picture's texture while one is held, or none.
  [[nodiscard]] std::shared_ptr<const Texture> PictureTexture() const;

 private:
  /// Puts into `m_nextPrint` everything that the batches' pixels depend on, as bytes.
  void Print(std::span<const Batch> batches);
  void PutTexture(const std::shared_ptr<Texture>& texture);
  void Draw(std::span<const Batch> under, Vec2 size, Color clear);

  std::string m_print, m_nextPrint;
  /// The textures that each print names.
  std::vector<std::shared_ptr<Texture>> m_held, m_nextHeld;
  Vec2 m_size{0};
  std::unique_ptr<RenderTarget> m_target;
  bool m_current = false, m_stood = false, m_covers = false;
  int m_drawn = 0;
  std::vector<Batch> m_standing;
};

}  // namespace engine
