/*
 * Lets a texture be drawn into through a framebuffer that is made on first use. Clear and both
 * Draw calls bind it, change the pixels and then mark the texture as changed. The framebuffer
 * stays bound afterwards, so whoever draws elsewhere next must bind their own.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

// Sides are raised to at least 1. The uv is upright, unlike a decoded picture's, as GL draws from
// the bottom row up.
RenderTarget::RenderTarget(int width, int height) {
  const auto texture = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1));
  m_sprite = std::make_shared<Sprite>(Sprite{.texture = texture, .uv = {{0, 0}, {1, 1}}, .size = texture->Size()});
}

RenderTarget::~RenderTarget() {
  if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
}

void RenderTarget::BindFramebuffer() const {
  if (m_framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  const GLuint texture = m_sprite->texture->Bind();
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void RenderTarget::Clear(Color color) {
  BindFramebuffer();
  // Stored premultiplied: white at alpha .5 is written as .5 in all four channels.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  m_sprite->texture->Changed();
}

void RenderTarget::Draw(std::span<const Rect> quads, const Material& material) {
  const SpritePtr picture = material.GetTexture("_MainTex");
  if (!picture) throw std::logic_error("A material needs a _MainTex to be drawn into a render target");

  const Vec2 size = m_sprite->size;
  const Rect whole{Vec2(0), size};
  Painter painter;
  // Scales the 0 to 1 space to pixels: on a target 200 wide, .25 to .75 covers 50 to 150.
  painter.brush = {.toScreen = {{size.x, 0}, {0, size.y}}, .rect = m_sprite->uv, .clip = whole, .material = &material};
  for (const Rect& quad : quads) painter.Quad(picture->texture, quad, picture->uv);
  painter.Flush();
  Draw(painter.Batches());
}

void RenderTarget::Draw(std::span<const Batch> batches) {
  BindFramebuffer();
  Renderer::Inst().Submit(batches, {Vec2(0), m_sprite->size});
  m_sprite->texture->Changed();
}

// Gives the colour as stored, without dividing by alpha.
Color RenderTarget::ReadPixel(int x, int y) const {
  BindFramebuffer();
  std::array<std::uint8_t, 4> pixel{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

}  // namespace engine
