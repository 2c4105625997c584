#include "engine/render/WarmUp.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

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

  constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
  for (const bool grey : {false, true}) {
    for (const auto& texture : {atlas, glyphs, picture}) m_trials.push_back({{.texture = texture, .grey = grey}});
  }
  // Untinted and opaque pictures are drawn differently; only those of atlases and pictures may be opaque.
  for (const auto& texture : {atlas, glyphs, picture}) m_trials.push_back({{.texture = texture}, nullptr, kWhite});
  for (const auto& texture : {atlas, picture}) {
    for (const auto color : {kWhite, std::array<std::uint8_t, 4>{}}) {
      m_trials.push_back({{.texture = texture, .opaque = true}, nullptr, color});
    }
  }
  // A clear of part of the window is drawn by a program of the driver's own.
  m_trials.push_back({{.fill = Color{}}});
  // What lies under a window's dim is drawn again into a picture the first time the window opens.
  const std::size_t plain = m_trials.size();
  for (std::size_t i = 0; i < plain; ++i) {
    m_trials.push_back(m_trials[i]);
    m_trials.back().intoPicture = true;
  }
  for (const std::string& path : Resources::PathsOf(".mat")) {
    const MaterialPtr material = Resources::LoadMaterial(path);
    if (!material || material->shader.empty()) continue;
    // Its own pictures would bring their atlases into memory.
    for (auto& [name, sprite] : material->textures) sprite = blank;
    material->SetTexture("_MainTex", blank);
    m_trials.push_back({{.texture = atlas, .material = material.get()}, material});
  }
  // The first material comes back last, when the driver has had time to store what it compiled.
  if (m_trials.back().material) {
    const auto first = std::ranges::find_if(m_trials, [](const Trial& trial) { return trial.material != nullptr; });
    m_trials.push_back(*first);
    m_trials.back().probe = true;
  }
}

void WarmUp::Draw(Trial& trial) {
  if (trial.material && trial.material->offscreen) {
    return RenderTarget(kOddSide, kOddSide).Draw(std::array{kUnit}, *trial.material);
  }
  trial.state.clip = kUnit;
  Batch batch{.state = trial.state};
  if (trial.state.fill) {
    batch.areas.push_back(kUnit);
  } else {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)})
      batch.vertices.push_back({corner, corner, trial.color});
  }
  if (trial.intoPicture) return RenderTarget(kOddSide, kOddSide).Draw({&batch, 1});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Renderer::Inst().Submit({&batch, 1}, kUnit);
}

void WarmUp::Step() {
  if (m_next == m_trials.size()) {
    m_trials.clear();
    m_next = 0;
    return;
  }
  Trial trial = m_trials[m_next++];
  const auto start = std::chrono::steady_clock::now();
  Draw(trial);
  if (trial.probe) {
    Renderer::Inst().Finish();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // From a driver's cache a program links in a millisecond or two; compiled afresh it takes tens.
    if (took.count() > Application::Inst().driver.quickLinkMs) {
      Log::Info("Linking a program again took {:.0f} ms, so every program is kept", took.count());
      Renderer::Inst().KeepPrograms();
      std::vector<Trial> again;
      std::ranges::copy_if(m_trials, std::back_inserter(again),
                           [](const Trial& one) { return one.material && !one.probe; });
      m_trials.insert(m_trials.end(), again.begin(), again.end());
    }
  }
  if (trial.material) Renderer::Inst().Release(*trial.material);
}

}  // namespace engine
