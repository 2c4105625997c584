#include "engine/render/WarmUp.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ResourceCache.h"

namespace engine {
namespace {

// Whether a texture's sides are powers of two is part of the combination.
constexpr int kOddSide = 3, kEvenSide = 4;
constexpr Rect kUnit{{0, 0}, {1, 1}};

}  // namespace

WarmUp::WarmUp() {
  const auto atlas = std::make_shared<Texture>(kOddSide, kOddSide);
  const auto picture = std::make_shared<Texture>(kEvenSide, kEvenSide);
  const auto glyphs =
      std::make_shared<Texture>(kEvenSide, kEvenSide, std::vector<std::uint8_t>(), Texture::Format::Coverage);
  const SpritePtr blank = std::make_shared<Sprite>(Sprite{.texture = atlas, .uv = kUnit});

  for (const std::string& path : ResourceCache::PathsOf(".mat")) {
    const MaterialPtr material = Resources::LoadMaterial(path);
    if (!material || material->shader.empty()) continue;
    // Its own pictures would bring their atlases into memory.
    for (auto& [name, sprite] : material->textures) sprite = blank;
    material->SetTexture("_MainTex", blank);
    m_trials.push_back({{.texture = atlas, .material = material.get()}, material});
  }
  for (const bool grey : {true, false}) {
    for (const auto& texture : {picture, glyphs, atlas}) m_trials.push_back({{.texture = texture, .grey = grey}});
  }
}

void WarmUp::Step() {
  if (m_trials.empty()) return;
  Trial trial = std::move(m_trials.back());
  m_trials.pop_back();
  if (trial.material && trial.material->offscreen) {
    return RenderTarget(kOddSide, kOddSide).Draw(std::array{kUnit}, *trial.material);
  }

  trial.state.clip = kUnit;
  Batch batch{.state = trial.state};
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) batch.vertices.push_back({corner, corner, {}});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Renderer::Inst().Submit({&batch, 1}, kUnit);
}

}  // namespace engine
