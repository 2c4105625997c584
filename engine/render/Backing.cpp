/*
 * Takes a byte print of the batches under a baking graphic and compares it with the one kept
 * before. When they differ, the new print is kept and the batches are returned as they came; when
 * they match, a picture stands in for them, drawn on the first match and used again after that.
 * `Print` gathers the bytes and the textures they name, `Stand` swaps both in together, and `Draw`
 * renders the picture. The returned span points into the caller's batches or into `m_standing`, so
 * it must be used before either changes.
 */
#include "engine/render/Backing.h"

#include <type_traits>

#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

template <class T>
void Put(std::string& print, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  print.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The closing zero marks where a name ends, so that "ab" then "c" does not print the same as "a"
// then "bc".
void Put(std::string& print, std::string_view name) { print.append(name).push_back('\0'); }

}  // namespace

Backing::Backing() = default;
Backing::~Backing() = default;

void Backing::PutTexture(const std::shared_ptr<Texture>& texture) {
  Put(m_nextPrint, reinterpret_cast<std::uintptr_t>(texture.get()));
  Put(m_nextPrint, texture ? texture->Version() : 0);
  // Held, so that no other texture takes its address while the print stands for it.
  if (texture) m_nextHeld.push_back(texture);
}

void Backing::Print(std::span<const Batch> batches) {
  std::string& print = m_nextPrint;
  print.clear();
  m_nextHeld.clear();
  for (const Batch& batch : batches) {
    const DrawState& state = batch.state;
    PutTexture(state.texture);
    Put(print, state.clip);
    Put(print, std::array{state.opaque, state.grey, state.material != nullptr, state.fill.has_value()});
    Put(print, state.fill.value_or(kTransparent));
    Put(print, batch.vertices.size());
    // A fill has no vertices, so its area is what tells the print where it lands.
    if (state.fill) Put(print, batch.areas[0]);
    print.append(reinterpret_cast<const char*>(batch.vertices.data()), std::span(batch.vertices).size_bytes());
    const Material* material = state.material;
    if (!material) continue;
    Put(print, batch.toRect);
    Put(print, batch.rectSize);
    Put(print, batch.uv);
    Put(print, material->blend);
    Put(print, std::string_view(material->shader));
    for (const auto& [name, value] : material->floats) Put(print, std::string_view(name)), Put(print, value);
    for (const auto& [name, value] : material->vectors) Put(print, std::string_view(name)), Put(print, value);
    for (const auto& [name, sprite] : material->textures) {
      Put(print, std::string_view(name));
      PutTexture(sprite ? sprite->texture : nullptr);
      if (sprite) Put(print, sprite->uv);
    }
  }
}

std::shared_ptr<const Texture> Backing::PictureTexture() const {
  return m_target ? m_target->AsSprite()->texture : nullptr;
}

std::span<const Batch> Backing::Stand(std::span<const Batch> batches, std::size_t beneath, Vec2 size, Color clear) {
  m_stood = false;
  m_covers = beneath > 0;
  if (beneath == 0) {
    // Nothing bakes now: the picture's memory goes, with the batch that drew it.
    m_target.reset();
    m_standing.clear();
    m_print.clear();
    m_held.clear();
    // The emptied print matches no later one, so the next graphic that bakes starts with a frame
    // drawn directly.
    m_current = false;
    return batches;
  }
  const std::span under = batches.first(beneath);
  Print(under);
  // With the same batches in three frames, the first differs and is drawn as it is, the second
  // matches and draws the picture, and the third takes the picture as it stands. A new size counts
  // as a change even when the print matches.
  if (m_nextPrint != m_print || size != m_size) {
    std::swap(m_print, m_nextPrint);
    std::swap(m_held, m_nextHeld);
    m_size = size;
    m_current = false;
    return batches;
  }
  if (!m_current) Draw(under, size, clear);

  const std::size_t above = batches.size() - beneath;
  // The batches already there survive the resize, so the memory of their vertices is used again.
  m_standing.resize(1 + above);
  Batch& picture = m_standing[0];
  picture.state = {.texture = m_target->AsSprite()->texture, .clip = {Vec2(0), size}, .opaque = true};
  picture.vertices.clear();
  // Two triangles over the whole screen: at 800 by 600, the corner (1, 0) lands on pixel (800, 0)
  // and reads the picture at (1, 0).
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)})
    picture.vertices.push_back({corner * size, corner, {255, 255, 255, 255}});
  picture.areas.assign(1, picture.state.clip);
  for (std::size_t i = 0; i < above; ++i) m_standing[1 + i] = batches[beneath + i];
  m_stood = true;
  return m_standing;
}

void Backing::Draw(std::span<const Batch> under, Vec2 size, Color clear) {
  const int width = static_cast<int>(size.x + .5f), height = static_cast<int>(size.y + .5f);
  if (!m_target || m_target->AsSprite()->size != Vec2(width, height)) {
    // The old picture goes before the new one is made, so that two never stand at once.
    m_standing.clear();
    m_target.reset();
    m_target = std::make_unique<RenderTarget>(width, height);
  }
  m_target->Clear(clear);
  m_target->Draw(under);
  m_current = true;
  ++m_drawn;
}

}  // namespace engine
