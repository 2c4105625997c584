#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/Shader.h"

namespace engine {

/// Turns the scene into draw calls. Making it opens the window.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();
  static Renderer& Inst();

  void DrawScene();
  /// Draws into the bound framebuffer, within `viewport`.
  void Submit(std::span<const Batch> batches, const Rect& viewport);

  /// Of the last scene drawn.
  [[nodiscard]] int DrawCalls() const { return m_drawCalls; }
  /// Waits until the GPU has finished.
  void Finish() const;
  [[nodiscard]] Picture ReadScreen() const;

 private:
  Shader& ShaderFor(const DrawState& state);
  static void SetMaterial(Shader& shader, const Batch& batch);

  std::map<std::pair<std::string, bool>, Shader> m_shaders;
  std::vector<DrawOrder::Item> m_items;
  std::vector<Vertex> m_vertices;
  Painter m_painter;
  unsigned m_vertexArray = 0, m_buffer = 0;
  int m_drawCalls = 0;
};

}  // namespace engine
