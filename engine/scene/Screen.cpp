/*
 * Fits a centred portrait viewport into the window.
 */
#include "engine/scene/Screen.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Singles.h"

namespace engine {

Screen& Screen::Inst() { return Single<Screen>(); }

void Screen::Resize(int windowWidth, int windowHeight) {
  constexpr float kWidest = 3.f / 4, kNarrowest = 9.f / 21;
  m_windowSize = {std::max(windowWidth, 2), std::max(windowHeight, 2)};
  // Each side is capped by the other: a 1920 by 1080 window gives 810 by 1080, with its corner at
  // 555, 0.
  const Vec2 size = glm::round(glm::min(m_windowSize, Vec2(m_windowSize.y * kWidest, m_windowSize.x / kNarrowest)));
  const Vec2 corner = glm::floor((m_windowSize - size) * .5f);
  m_viewport = {corner, corner + size};
}

}  // namespace engine
