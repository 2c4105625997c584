// The floor that every frame budget is set against: an opaque background and 168 blended quads in straight GL, and the
// same scene through the engine.

#include <GLES3/gl3.h>

#include <array>
#include <vector>

#include "bench/BenchRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Window.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace bench {
namespace {

using namespace engine;

constexpr Vec2 kScreen{750, 1334};
// Two quads to a cell make 84 cells, which is 12 rows of 7.
constexpr int kQuads = 168, kColumns = 7;
// Quads of 75 on a pitch of 80 leave gaps of 5 between neighbours.
constexpr float kQuadSide = 75, kPitch = 80;

/// Two quads to a cell, as a tile has its plate and its face. From the middle of the screen.
Vec2 QuadCenter(int index) {
  const int cell = index / 2;
  // Taking off the middle column, 3, and the middle row, 5.5, centres the grid. Quads 0 and 1 land
  // on (-240, -440), and the last, 167, in cell 83 at column 6 and row 11, on (240, 440).
  return (Vec2(cell % kColumns, cell / kColumns) - Vec2(3, 5.5f)) * kPitch;
}

Picture Pattern(int width, int height, std::uint8_t alpha) {
  Picture picture{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  // Every fourth byte is alpha. The colours run from 0 to 198, so they never exceed the tile's
  // alpha of 200, as premultiplied colour requires.
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = i % 4 == 3 ? alpha : i % 199;
  return picture;
}

Picture Background() { return Pattern(750, 1334, 255); }
Picture Tile() { return Pattern(128, 128, 200); }

GLuint Upload(const Picture& picture) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.data());
  // The default filter expects mipmaps, and only level 0 is uploaded: without this line the
  // texture would be incomplete and would not show its picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  return texture;
}

void UseTexturingProgram() {
  const GLuint program = glCreateProgram();
  const auto attach = [&](GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  // The position comes in clip space already, in xy, with the texture coordinate in zw, so no
  // matrix is needed.
  attach(GL_VERTEX_SHADER,
         "#version 300 es\nin vec4 v; out vec2 uv; void main() { uv = v.zw; gl_Position = vec4(v.xy, 0, 1); }");
  attach(GL_FRAGMENT_SHADER,
         "#version 300 es\nprecision highp float; in vec2 uv; uniform sampler2D t; out vec4 c;"
         "void main() { c = texture(t, uv); }");
  glLinkProgram(program);
  glUseProgram(program);
}

void FloorInStraightGL(benchmark::State& state) {
  const BenchRun run;
  const Runtime runtime(run.application);
  Window::Inst().Open();

  std::vector<Vec4> vertices;
  const auto addQuad = [&](Vec2 center, Vec2 size) {
    // The corners of two triangles that share a diagonal, six vertices to a quad.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)}) {
      // Pixels from the middle of the screen become clip space from -1 to 1: the background's
      // right edge is at 375, and 375 / 750 * 2 is 1.
      vertices.emplace_back((center + (uv - .5f) * size) / kScreen * 2.f, uv);
    }
  };
  // The background has to come first, as the drawing below takes vertices 0 to 5 for it and the
  // rest for the tiles.
  addQuad(Vec2(0), kScreen);
  for (int i = 0; i < kQuads; ++i) addQuad(QuadCenter(i), Vec2(kQuadSide));

  UseTexturingProgram();
  const GLuint background = Upload(Background()), tile = Upload(Tile());
  glEnableVertexAttribArray(0);
  // No buffer is bound, so each draw reads straight from the vector's memory. The vector must not
  // grow or go away while frames are drawn.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
  // The source is added as it is, which suits colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const auto drawFrame = [&] {
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, background);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, tile);
    // All the tiles go out in a single call of 1008 vertices.
    glDrawArrays(GL_TRIANGLES, 6, 6 * kQuads);
    std::array<std::uint8_t, 4> pixel{};
    // Reading a pixel back makes the processor wait until the frame is really drawn. Without it
    // the loop would time little more than the issuing of commands.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  };
  // One frame ahead of the loop keeps the costs of first use out of the measurement.
  drawFrame();
  for ([[maybe_unused]] auto _ : state) drawFrame();
}
// Wall-clock time, since the wait for the graphics processor need not show up as processor time.
BENCHMARK(FloorInStraightGL)->UseRealTime()->Unit(benchmark::kMillisecond);

void FloorThroughTheEngine(benchmark::State& state) {
  const BenchRun run;
  const Runtime runtime(run.application);
  Node& canvas = Node::Create("Camera").Add<Camera>().GetNode().CreateChild("Canvas");
  canvas.Add<Canvas>();

  const auto background = std::make_shared<Sprite>(*Background().ToSprite());
  // Matches the straight GL, which draws the background with blending off.
  background->opaque = true;
  canvas.Add<Image>().SetSprite(background);
  const SpritePtr tile = Tile().ToSprite();
  for (int i = 0; i < kQuads; ++i) {
    Node& quad = canvas.CreateChild("Quad");
    quad.Add<Image>().SetSprite(tile);
    // The same centres and side as in the straight GL, so that both benchmarks cover the same
    // pixels with tiles.
    quad.SetPlacement({.anchoredPosition = QuadCenter(i), .sizeDelta = Vec2(kQuadSide)});
  }
  MeasureFrames(state);
}
BENCHMARK(FloorThroughTheEngine)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
