#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Backing.h"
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

  /// Does nothing visible in a frame that is held (`Drew`).
  void DrawScene();
  /// With a budget, a frame that has spent `ms` of the main thread's time uploads no more new textures: it is held,
  /// the screen keeps the frame before it, and the next frames upload the rest, so that a window whose atlases are not
  /// on the GPU yet shows a frame or two later instead of making its first frame slow. Without one, as in a driven run,
  /// which must be repeatable, every frame is drawn whole.
  void HoldFramesPast(std::optional<double> ms) { m_frameBudgetMs = ms; }
  /// Whether the last `DrawScene` drew, so that the frame is to be shown.
  [[nodiscard]] bool Drew() const { return m_drew; }
  /// Draws into the bound framebuffer, within `viewport`. The first `early` batches are handed to the driver before
  /// the rest is sent (`glFlush`), so that a driver that draws on threads of its own starts on them meanwhile.
  void Submit(std::span<const Batch> batches, const Rect& viewport, std::size_t early = 0);

  /// Lets the program of a material that was drawn only to have it compiled go at the end of this frame. The driver
  /// links it again from its own cache when the material is next drawn.
  void Release(const Material& material);
  /// For a driver that compiles a program afresh each time it is linked: no program goes again.
  void KeepPrograms(bool keep = true) { m_keepPrograms = keep; }
  /// Linked and held.
  [[nodiscard]] std::size_t Programs() const { return m_programs.size(); }

  /// Of the last scene drawn.
  [[nodiscard]] int DrawCalls() const { return m_drawCalls; }
  /// How many of the last scene's batches, its backdrop, were handed to the driver before the rest was sent.
  [[nodiscard]] std::size_t SentAhead() const { return m_sentAhead; }
  /// The picture of what lies under a dim or a frame.
  [[nodiscard]] const Backing& GetBacking() const { return m_backing; }
  /// Whether a window's dim covered the scene in the last frame drawn; false before any. What waits while it does
  /// keeps the picture under the dim standing.
  [[nodiscard]] static bool UnderADim();
  /// Waits until the GPU has finished.
  void Finish() const;
  [[nodiscard]] Picture ReadScreen() const;

 private:
  struct ProgramKey {
    /// The material's, empty for the plain ones.
    std::string shader;
    bool grey, tinted;
    auto operator<=>(const ProgramKey&) const = default;
  };
  struct Program {
    Program(std::string_view name, std::string_view source, bool grey) : shader(name, source, grey) {}
    Shader shader;
    double lastUsed = 0;
  };

  /// Uploads the batches' textures that are not on the GPU, as far as the frame's budget goes. False when some wait.
  bool UploadInTime(std::span<const Batch> batches);
  Shader& ShaderFor(const DrawState& state, bool tinted);
  void DropIdlePrograms();
  /// A batch that fills.
  static void Clear(const Batch& batch, const Rect& viewport);
  static void SetMaterial(Shader& shader, const Batch& batch);

  std::map<ProgramKey, Program> m_programs;
  std::vector<DrawOrder::Item> m_items;
  std::vector<Vertex> m_vertices;
  Painter m_painter;
  Backing m_backing;
  unsigned m_vertexArray = 0, m_buffer = 0;
  std::size_t m_sentAhead = 0;
  int m_drawCalls = 0;
  bool m_keepPrograms = false;
  std::optional<double> m_frameBudgetMs;
  /// Frames held in a row, and how long the last uploads took for their size.
  int m_held = 0;
  double m_uploadMsPerByte = 0;
  bool m_drew = true;
};

}  // namespace engine
