/*
 * Keeps a picture's pixels off the GPU until the first `Bind`, which opens the window if need be
 * and uploads them from memory, from a file or as zeros. A zero `m_name` means not resident, and
 * makes the next `Bind` upload. Pixels given in memory are handed over once and dropped, whereas a
 * file can be read again, which is why eviction is limited to textures from files.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/time/Clock.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, Format format)
    : m_width(width), m_height(height), m_format(format), m_pixels(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::FromFile(int width, int height, std::string file) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->m_file = std::move(file);
  return texture;
}

Texture::~Texture() { Release(); }

void Texture::Release() {
  // Names die with their context, so once it is gone there is only the name to forget.
  if (m_name && !m_context.expired()) {
    glDeleteTextures(1, &m_name);
    // A software driver otherwise keeps the memory of what it drew with for a while, even past later frames.
    if (Application::Inst().driver.finishAfterDelete) glFinish();
  }
  m_name = 0;
}

void Texture::Touch() { m_lastDrawn = Clock::Inst().RealTime(); }

unsigned Texture::Bind() {
  Touch();
  if (m_name) {
    glBindTexture(GL_TEXTURE_2D, m_name);
  } else {
    Upload();
  }
  return m_name;
}

void Texture::Upload() {
  Window::Inst().Open();
  m_context = Window::Inst().Life();
  const bool coverage = m_format == Format::Coverage;
  // The name must be set before `Write` is reached: `Write` calls `Bind`, which would start
  // another upload while it is 0.
  glGenTextures(1, &m_name);
  glBindTexture(GL_TEXTURE_2D, m_name);
  glTexStorage2D(GL_TEXTURE_2D, 1, coverage ? GL_R8 : GL_RGBA8, m_width, m_height);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  // One channel is read as all four, so a coverage of 255 samples as opaque white, premultiplied.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    if (coverage) glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  if (!m_pixels.empty()) return Write(0, 0, m_width, m_height, std::exchange(m_pixels, {}));

  // In bands, so that an atlas is never in memory twice.
  constexpr int kBandRows = 32;
  // Without a file the reads fail and the band keeps its zeros, which are transparent.
  std::vector<std::uint8_t> band(std::size_t{4} * m_width * kBandRows);
  std::ifstream file(m_file, std::ios::binary);
  for (int y = 0; y < m_height; y += kBandRows) {
    // A height of 70 goes in bands of 32, 32 and 6 rows.
    const int rows = std::min(kBandRows, m_height - y);
    file.read(reinterpret_cast<char*>(band.data()), std::streamsize{4} * m_width * rows);
    Write(0, y, m_width, rows, band);
  }
  if (!m_file.empty() && !file) Log::Error("The atlas {} is missing or cut short", m_file);
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  Bind();
  // Rows are packed; the default of 4 would expect padding after a coverage row 3 bytes wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum layout = m_format == Format::Coverage ? GL_RED : GL_RGBA;
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels.data());
}

std::size_t Texture::Bytes() const { return std::size_t{m_format == Format::Coverage ? 1u : 4u} * m_width * m_height; }

void Texture::Evict() {
  if (!m_file.empty()) Release();
}

}  // namespace engine
