#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/render/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/WarmUp.h"
#include "engine/render/Window.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr std::string_view kPlainShader = "vec4 Shade() { return texture(_MainTex, vUV) * vColor; }";
// Most of what is drawn is not tinted, and a software driver copies a picture that nothing multiplies far faster.
// Whether to is the driver tuning's `untintedProgram`.
constexpr std::string_view kUntintedShader = "vec4 Shade() { return texture(_MainTex, vUV); }";
constexpr std::array<std::uint8_t, 4> kUntinted{255, 255, 255, 255};
constexpr Color kLetterbox = Color::Rgb(0x1d2b3a);
/// At most this many frames in a row are held for uploads; the next uploads all that is left.
constexpr int kMostFramesHeld = 2;

void CallWithPixels(void (*call)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
  const glm::ivec2 low(glm::round(rect.min)), high(glm::round(rect.max));
  call(low.x, low.y, high.x - low.x, high.y - low.y);
}

void SetBlend(Blend blend) {
  if (blend == Blend::Replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendEquation(blend == Blend::Subtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
  glBlendFunc(GL_ONE, blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

void SetUVRect(Shader& shader, const std::string& texture, const Rect& uv) {
  glUniform4f(shader.Uniform(texture + "_Rect"), uv.min.x, uv.min.y, uv.Size().x, uv.Size().y);
}

bool HidesWholeWindow(std::span<const Batch> batches) {
  const Rect window{Vec2(0), Screen::Inst().WindowSize()};
  if (batches.empty() || !batches[0].state.opaque || batches[0].state.clip != window) return false;
  const Rect covered = batches[0].areas[0];
  return Rect{covered.min - .25f, covered.max + .25f}.Intersection(window) == window;
}

/// An opaque picture that hides the whole window, and the fills that follow it: how many batches those are. The fills
/// go with it, since a driver drops what they cover of it only if it has both at once.
std::size_t BackdropOf(std::span<const Batch> batches) {
  if (!HidesWholeWindow(batches)) return 0;
  const auto fills = std::ranges::find_if(batches.subspan(1), [](const Batch& batch) { return !batch.state.fill; });
  return static_cast<std::size_t>(fills - batches.begin());
}

}  // namespace

Renderer::Renderer() {
  Window::Inst().Open();
  glGenVertexArrays(1, &m_vertexArray);
  glGenBuffers(1, &m_buffer);
  glBindVertexArray(m_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glDisable(GL_DITHER);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &m_buffer);
  glDeleteVertexArrays(1, &m_vertexArray);
}

Renderer& Renderer::Inst() { return Single<Renderer>(); }

bool Renderer::UnderADim() {
  const Renderer* renderer = FindSingle<Renderer>();
  return renderer && renderer->m_backing.Covers();
}

void Renderer::DrawScene() {
  // The very first frame is on screen as early as it can be.
  if (m_drawCalls > 0) Single<WarmUp>().Step();

  DrawOrder::Collect(m_items);
  for (const auto& [graphic, context] : m_items) {
    const Node& node = graphic->GetNode();
    m_painter.brush = {
        .toScreen = context.worldToScreen * node.ToWorld(),
        .rect = node.LocalRect(),
        .clip = context.clip,
        .tint = graphic->GetColor() * kWhite.WithAlpha(context.alpha),
        .material = graphic->material.get(),
        .additive = graphic->additive,
        .grey = context.grey,
    };
    Guarded([&, painted = graphic] { painted->Paint(m_painter); });
    m_painter.Flush();
    if (graphic->bakes) m_painter.Seal();
  }

  const std::span batches =
      m_backing.Stand(m_painter.Batches(), m_painter.Sealed(), Screen::Inst().Viewport().Size(), kLetterbox);
  // What a standing picture holds is not drawn, so its atlases may go while a window covers them.
  for (const Batch& batch : batches) {
    if (batch.state.fill) continue;
    batch.state.texture->Touch();
    if (batch.state.material) {
      for (const auto& [name, sprite] : batch.state.material->textures) {
        if (sprite) sprite->texture->Touch();
      }
    }
  }
  Resources::EvictIdleAtlases();
  m_drew = UploadInTime(batches);
  if (!m_drew) {
    ++m_held;
    m_painter.Clear();
    return;
  }
  m_held = 0;

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const std::size_t backdrop = BackdropOf(batches);
  if (backdrop == 0) {
    glClearColor(kLetterbox.r, kLetterbox.g, kLetterbox.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  m_sentAhead = Application::Inst().driver.flushAfterBackdrop && backdrop < batches.size() ? backdrop : 0;
  Submit(batches, Screen::Inst().Viewport(), m_sentAhead);
  m_drawCalls = static_cast<int>(std::ranges::count_if(batches, [](const Batch& batch) { return !batch.state.fill; }));
  m_painter.Clear();
  DropIdlePrograms();
}

void Renderer::Submit(std::span<const Batch> batches, const Rect& viewport, std::size_t early) {
  m_vertices.clear();
  for (const Batch& batch : batches) m_vertices.insert(m_vertices.end(), batch.vertices.begin(), batch.vertices.end());
  glBindVertexArray(m_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(m_vertices).size_bytes()), m_vertices.data(),
               GL_STREAM_DRAW);
  CallWithPixels(glViewport, viewport);

  glEnable(GL_SCISSOR_TEST);
  GLint next = 0;
  for (const Batch& batch : batches) {
    if (early > 0 && &batch == &batches[early]) glFlush();
    const DrawState& state = batch.state;
    if (state.fill) {
      Clear(batch, viewport);
      continue;
    }
    const auto count = static_cast<GLsizei>(batch.vertices.size());
    const GLint first = std::exchange(next, next + count);
    const bool tinted =
        std::ranges::any_of(batch.vertices, [](const Vertex& vertex) { return vertex.color != kUntinted; });
    Shader& shader = ShaderFor(state, tinted);
    if (!shader.Use()) continue;

    glUniform2f(shader.Uniform("uTargetSize"), viewport.Size().x, viewport.Size().y);
    CallWithPixels(glScissor, {viewport.min + state.clip.min, viewport.min + state.clip.max});
    SetBlend(state.material ? state.material->blend : state.opaque ? Blend::Replace : Blend::Alpha);
    state.texture->Bind();
    if (state.material) SetMaterial(shader, batch);
    glDrawArrays(GL_TRIANGLES, first, count);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Clear(const Batch& batch, const Rect& viewport) {
  // The pixels whose centres lie in the area. It reaches a little past the quad's edges, so that no rounding of the
  // rasteriser's gives the quad a pixel that this leaves out.
  const Rect& area = batch.areas[0];
  const glm::ivec2 from(glm::ceil(viewport.min + area.min - .5f)), to(glm::ceil(viewport.min + area.max - .5f));
  const glm::ivec2 clipFrom(glm::round(viewport.min + batch.state.clip.min));
  const glm::ivec2 clipTo(glm::round(viewport.min + batch.state.clip.max));
  const glm::ivec2 first = glm::max(from, clipFrom), last = glm::min(to, clipTo);
  if (glm::any(glm::lessThanEqual(last, first))) return;
  glScissor(first.x, first.y, last.x - first.x, last.y - first.y);
  const Color color = *batch.state.fill;
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool Renderer::UploadInTime(std::span<const Batch> batches) {
  if (!m_frameBudgetMs) return true;
  const bool finishes = m_held >= kMostFramesHeld;
  bool uploaded = false, waits = false;
  const auto upload = [&](Texture& texture) {
    if (texture.Resident()) return;
    const auto bytes = static_cast<double>(texture.Bytes());
    const double began = Clock::Inst().FrameWorkMs();
    // A held frame moves on by one texture at least, however large.
    if (!finishes && !(m_held > 0 && !uploaded) && began + bytes * m_uploadMsPerByte > *m_frameBudgetMs) {
      waits = true;
      return;
    }
    texture.Bind();
    uploaded = true;
    // Most of it is the driver's first touch of the texture's memory, which is about the same for every byte.
    if (bytes >= 1 << 16) m_uploadMsPerByte = (Clock::Inst().FrameWorkMs() - began) / bytes;
  };
  for (const Batch& batch : batches) {
    if (batch.state.fill) continue;
    upload(*batch.state.texture);
    if (!batch.state.material) continue;
    for (const auto& [name, sprite] : batch.state.material->textures) {
      if (sprite) upload(*sprite->texture);
    }
  }
  return !waits;
}

Shader& Renderer::ShaderFor(const DrawState& state, bool tinted) {
  // A material's shader and a greyed picture always take the tint.
  const ProgramKey key{state.material ? state.material->shader : std::string(), state.grey,
                       tinted || state.material || state.grey || !Application::Inst().driver.untintedProgram};
  auto known = m_programs.find(key);
  if (known == m_programs.end()) {
    const std::string source = !key.shader.empty() ? Resources::ReadText(key.shader + ".frag").value_or("")
                               : key.tinted        ? std::string(kPlainShader)
                                                   : std::string(kUntintedShader);
    known = m_programs.try_emplace(key, key.shader, source, key.grey).first;
  }
  known->second.lastUsed = Clock::Inst().RealTime();
  return known->second.shader;
}

void Renderer::Release(const Material& material) {
  if (m_keepPrograms) return;
  for (const bool grey : {false, true}) {
    if (const auto known = m_programs.find({material.shader, grey, true}); known != m_programs.end()) {
      known->second.lastUsed = -Application::Inst().driver.programIdleSeconds;
    }
  }
}

void Renderer::DropIdlePrograms() {
  if (m_keepPrograms) return;
  // A software driver keeps about a megabyte for each linked program, and links one again from its own cache in a
  // millisecond or two. So a material's program goes once its windows have been closed a while.
  const DriverTuning& tuning = Application::Inst().driver;
  const double now = Clock::Inst().RealTime();
  // The plain programs draw nearly every frame of every window, so they stay.
  const auto dropped = std::erase_if(m_programs, [now, &tuning](const auto& entry) {
    return !entry.first.shader.empty() && now - entry.second.lastUsed > tuning.programIdleSeconds;
  });
  if (dropped == 0) return;
  // As with a texture, the driver lets go of a program's memory only once it has drawn what was queued with it.
  glFinish();
  if (tuning.trimAfterEviction) malloc_trim(0);
}

void Renderer::SetMaterial(Shader& shader, const Batch& batch) {
  const Material& material = *batch.state.material;
  const auto& [x, y, origin] = batch.toRect;
  const std::array toRect{x.x, x.y, y.x, y.y, origin.x, origin.y};
  glUniformMatrix3x2fv(shader.Uniform("uToRect"), 1, GL_FALSE, toRect.data());
  glUniform2f(shader.Uniform("_RectSize"), batch.rectSize.x, batch.rectSize.y);
  SetUVRect(shader, "_MainTex", batch.uv);
  for (const auto& [name, value] : material.floats) glUniform1f(shader.Uniform(name), value);
  for (const auto& [name, value] : material.vectors)
    glUniform4f(shader.Uniform(name), value.x, value.y, value.z, value.w);

  int units = 1;
  for (const auto& [name, sprite] : material.textures) {
    if (!sprite) continue;
    const int unit = name == "_MainTex" ? 0 : units++;
    glActiveTexture(GL_TEXTURE0 + unit);
    sprite->texture->Bind();
    glUniform1i(shader.Uniform(name), unit);
    SetUVRect(shader, name, sprite->uv);
  }
  glActiveTexture(GL_TEXTURE0);
}

void Renderer::Finish() const {
  glFinish();
  // Software GL returns from glFinish with work still queued for its threads; a read-back waits for it.
  std::array<std::uint8_t, 4> pixel{};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
}

Picture Renderer::ReadScreen() const {
  const glm::ivec2 corner(Screen::Inst().Viewport().min), size(Screen::Size());
  const std::ptrdiff_t stride = size.x * 4;
  Picture picture{size.x, size.y, std::vector<std::uint8_t>(stride * size.y)};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());

  const auto row = [&](int y) { return picture.rgba.begin() + y * stride; };
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  return picture;
}

}  // namespace engine
