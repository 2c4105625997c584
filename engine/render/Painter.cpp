/*
 * Gathers a graphic's quads as pending vertices in target pixels and moves them into batches on
 * `Flush`, which also runs by itself when the texture or opacity changes. A flushed run joins an
 * earlier batch of the same state if nothing drawn since lies under it, and otherwise opens a new
 * one. Batches past `m_used` are empty ones kept for their memory, and those before `m_sealed`
 * take no more vertices.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

// Clamps and rounds to nearest: .5 gives 128, and anything above 1 gives 255.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + .5f : 0); }

}  // namespace

std::array<Vec2, 4> Painter::CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Color color,
                   bool opaque) {
  Quad(texture, CornersOf(area), CornersOf(uv), color, opaque);
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& corners,
                   const std::array<Vec2, 4>& uvs, Color color, bool opaque) {
  color = color * brush.tint;
  opaque = opaque && color.a >= 1 && !brush.additive && !brush.material;
  // Clip, material and grey are taken from the brush when a run begins and hold until the next
  // flush, while the transform and the tint apply to each quad.
  if (m_pending.empty() || texture != m_state.texture || opaque != m_state.opaque) {
    Flush();
    m_state = {texture, brush.material, brush.clip, opaque, brush.grey};
    m_pendingUV = {uvs[0], uvs[2]};
  }
  // With premultiplied colour, light is added by leaving the alpha out.
  const std::array bytes{ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a),
                         ToByte(brush.additive ? 0 : color.a)};
  for (const int i : {0, 1, 2, 2, 3, 0}) m_pending.push_back({brush.toScreen(corners[i]), uvs[i], bytes});
}

bool Painter::Fill(const Rect& area, Color color) {
  const Affine& toScreen = brush.toScreen;
  if (brush.tint != kWhite || color.a < 1 || brush.material || brush.additive || brush.grey || toScreen.x.y != 0 ||
      toScreen.y.x != 0)
    return false;
  // What is pending was drawn earlier, so it must get its batch before the fill does.
  Flush();
  const Rect screen = toScreen(area);
  // Outside the clip there is nothing to clear, but the caller has no quad left to draw either.
  if (!screen.Overlaps(brush.clip)) return true;
  Batch& batch = NewBatch();
  batch.state = {.clip = brush.clip, .fill = color};
  batch.areas.push_back({screen.min - kFillReach, screen.max + kFillReach});
  return true;
}

void Painter::Flush() {
  if (m_pending.empty()) return;
  Rect area{m_pending[0].position, m_pending[0].position};
  for (const Vertex& vertex : m_pending)
    area = {glm::min(area.min, vertex.position), glm::max(area.max, vertex.position)};

  if (area.Overlaps(m_state.clip)) {
    // Clearing must come before the batch is chosen, or it would empty the one just filled.
    if (HidesAllBatches()) Clear();
    Batch& batch = BatchFor(area);
    batch.vertices.insert(batch.vertices.end(), m_pending.begin(), m_pending.end());
    batch.areas.push_back(area);
  }
  m_pending.clear();
}

// With the slack, a quad from .2 to 799.8 counts as covering a clip from 0 to 800. Each batch's
// clip must lie within the hidden part, as nothing can have been drawn outside those clips.
bool Painter::HidesAllBatches() const {
  if (!m_state.opaque) return false;
  // The first quad, if it is upright. Edges that round to the clip's own count as reaching it.
  constexpr float kSlack = .25f;
  const Vec2 first = m_pending[0].position, next = m_pending[1].position, opposite = m_pending[2].position;
  if (next != Vec2(opposite.x, first.y)) return false;
  const Rect hidden = Rect{first - kSlack, opposite + kSlack}.Intersection(m_state.clip);
  return std::ranges::all_of(Batches(),
                             [&](const Batch& b) { return hidden.Intersection(b.state.clip) == b.state.clip; });
}

Batch& Painter::BatchFor(const Rect& area) {
  // A graphic can join an earlier batch as long as nothing drawn since then lies under it. It joins the earliest, which
  // leaves the most batches open to whatever is drawn over it.
  const auto matches = [this](const Batch& batch) { return batch.state == m_state; };
  const auto used = m_batches.begin() + static_cast<std::ptrdiff_t>(m_used);
  const auto open = m_batches.begin() + static_cast<std::ptrdiff_t>(m_sealed);
  // A material's batch holds the transform of one graphic's rectangle, so it is not shared:
  // starting at the end skips the search.
  const auto first = m_state.material ? used : std::find_if(open, used, matches);
  Batch* earliest = nullptr;
  for (auto batch = used; batch != first;) {
    // The match is noted before the overlap is tested, because vertices appended to a batch are
    // drawn after those already in it.
    if (matches(*--batch)) earliest = &*batch;
    if (batch == first || std::ranges::any_of(batch->areas, [&](const Rect& drawn) { return drawn.Overlaps(area); }))
      break;
  }
  if (earliest) return *earliest;

  Batch& batch = NewBatch();
  batch.state = m_state;
  if (m_state.material) {
    batch.rectSize = brush.rect.Size();
    // Maps the unit square onto the rectangle on the target and inverts that, so the rectangle's
    // min becomes (0, 0) and its max (1, 1).
    batch.toRect = (brush.toScreen * Affine{{batch.rectSize.x, 0}, {0, batch.rectSize.y}, brush.rect.min}).Inverse();
    batch.uv = m_pendingUV;
  }
  return batch;
}

// The reference lasts until the next call, which may move the batches as the vector grows.
Batch& Painter::NewBatch() {
  Batch& batch = m_used < m_batches.size() ? m_batches[m_used] : m_batches.emplace_back();
  ++m_used;
  return batch;
}

// Resetting the states also lets go of the textures they hold.
void Painter::Clear() {
  for (Batch& batch : m_batches) {
    batch.state = {};
    batch.vertices.clear();
    batch.areas.clear();
  }
  m_used = m_sealed = m_lowestSealed = 0;
}

}  // namespace engine
