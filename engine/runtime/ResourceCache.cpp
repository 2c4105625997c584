/*
 * Loads resources by path and shares one copy of each through a table per type. Construction reads
 * the sprite index, makes every sprite over atlases whose pixels stay unread, and then installs
 * the functions in `ResourceReaders`. Sounds, materials and templates are read on their first
 * lookup instead. Atlases are held here for the whole run, and `EvictIdleAtlases` only takes their
 * pixels off the GPU, so sprites stay valid and the next bind uploads again.
 */
#include "engine/runtime/ResourceCache.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

std::string FileOf(std::string_view path) { return Resources::FileOf(path).value_or(""); }

// The rect is in atlas pixels with y counted from the first row, so the lower left corner takes y
// + height. A rect of 64, 0, 32, 16 in a 128 by 128 atlas gives (0.5, 0.125) and (0.75, 0).
SpritePtr ReadSprite(const std::string& path, const nlohmann::json& entry, const std::shared_ptr<Texture>& atlas) {
  const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
  const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
  const auto size = entry.at("size").get<std::array<float, 2>>();
  std::optional<Color> middle;
  if (const auto found = entry.find("middle"); found != entry.end()) {
    const auto [r, g, b] = found->get<std::array<int, 3>>();
    middle = Color{r / 255.f, g / 255.f, b / 255.f, 1};
  }
  // In a path without a slash `rfind` gives npos, and adding 1 wraps to 0, so the name is the
  // whole path.
  return std::make_shared<Sprite>(Sprite{
      .name = path.substr(path.rfind('/') + 1),
      .texture = atlas,
      .uv = {Vec2(x, y + height) / atlas->Size(), Vec2(x + width, y) / atlas->Size()},
      .size = {size[0], size[1]},
      .border = {left, top, right, bottom},
      .opaque = entry.value("opaque", false),
      .middle = middle,
  });
}

// The constructor has put every sprite in the table, so one that is not there does not exist and
// the result stays null.
void Read(std::string_view, SpritePtr&) {}

void Read(std::string_view path, SoundPtr& sound) {
  const auto file = Resources::FileOf(fmt::format("{}.wav", path));
  std::error_code error;
  // The length in seconds comes from the file's size alone. The overload with an error code does
  // not throw, and a failure leaves the sound null.
  const auto bytes = file ? std::filesystem::file_size(*file, error) : 0;
  if (file && !error) sound = std::make_shared<Sound>(*file, Mixer::SecondsIn(bytes));
}

void Read(std::string_view path, std::shared_ptr<const Material>& material) {
  const std::string file = fmt::format("{}.mat", path);
  if (const auto xml = Resources::ReadText(file)) material = std::make_shared<Material>(Material::Parse(*xml, file));
}

void Read(std::string_view path, TemplatePtr& parsed) {
  const std::string file = fmt::format("{}.xml", path);
  if (const auto xml = Resources::ReadText(file)) parsed = Template::Parse(*xml, file);
}

/// Throws when the resource is broken.
template <class T>
std::shared_ptr<const T> Lookup(std::string_view path) {
  auto& table = std::get<ResourceCache::Table<T>>(ResourceCache::Inst().tables);
  if (const auto known = table.find(path); known != table.end()) return known->second;
  std::shared_ptr<const T> resource;
  Read(path, resource);
  // A miss is not remembered, so a missing resource is looked for again at each call.
  if (resource) table.emplace(path, resource);
  return resource;
}

template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
  std::shared_ptr<const T> resource;
  Guarded([&] {
    resource = Lookup<T>(path);
    // Here a missing resource is an error like a broken one, whereas `Find` returns null for it
    // without complaint.
    if (!resource) throw TemplateError(fmt::format("There is no {} '{}'", TypeName<T>(), path));
  });
  return resource;
}

template <class T>
std::shared_ptr<const T> Find(std::string_view path) {
  std::shared_ptr<const T> resource;
  Guarded([&] { resource = Lookup<T>(path); });
  return resource;
}

MaterialPtr Copy(const std::shared_ptr<const Material>& material) { return std::make_shared<Material>(*material); }

const std::vector<SpritePtr>& SpritesIn(std::string_view folder) {
  // An unknown folder gets an empty entry, so there is a list to refer to, and the reference holds
  // as the map grows. Only direct members are listed: "a/b/c" is in "a/b", not in "a".
  return ResourceCache::Inst().folders[std::string(folder)];
}

void EvictIdle() { ResourceCache::Inst().EvictIdleAtlases(); }

}  // namespace

ResourceCache::ResourceCache() {
  const std::string file = FileOf("sprites.json");
  try {
    // A missing file becomes empty text, which does not parse, so it ends in the same error as a
    // damaged one.
    const auto index = nlohmann::json::parse(Files::Read(file).value_or(""));
    for (const auto& atlas : index.at("atlases")) {
      m_atlases.push_back(
          Texture::FromFile(atlas.at("width"), atlas.at("height"), FileOf(atlas.at("file").get<std::string>())));
    }
    for (const auto& [path, entry] : index.at("sprites").items()) {
      // Sprites name their atlas by its position in the index, so `m_atlases` must keep that
      // order. A position out of range throws.
      const SpritePtr sprite = ReadSprite(path, entry, m_atlases.at(entry.at("atlas")));
      std::get<Table<Sprite>>(tables)[path] = sprite;
      folders[path.substr(0, path.rfind('/'))].push_back(sprite);
    }
  } catch (const std::exception&) {
    throw std::runtime_error(fmt::format("The resource index {} is missing or damaged; build the game again", file));
  }
  ResourceReaders& readers = ResourceReaders::Inst();
  readers.find = {&Find<Sprite>, &Find<Sound>, &Find<Material>, &Find<Template>};
  readers.load = {&Load<Sprite>, &Load<Sound>, &Load<Material>, &Load<Template>};
  readers.copy = &Copy;
  readers.spritesIn = &SpritesIn;
  readers.evictIdleAtlases = &EvictIdle;
}

ResourceCache& ResourceCache::Inst() { return Single<ResourceCache>(); }

// Works in two passes: first whatever has been idle too long goes, then the least recently drawn
// until the rest fits the budget.
void ResourceCache::EvictIdleAtlases() {
  const DriverTuning& tuning = Application::Inst().driver;
  const double now = Clock::Inst().RealTime();
  std::vector<Texture*> held;
  std::size_t bytes = 0, evicted = 0;
  const auto evict = [&evicted](Texture& atlas) {
    evicted += atlas.Bytes();
    atlas.Evict();
  };
  for (const auto& atlas : m_atlases) {
    const double idle = now - atlas->LastDrawn();
    if (atlas->Resident() && idle > tuning.atlasIdleSeconds) evict(*atlas);
    // Those about to be drawn for the first time are counted too, so that room is made before they arrive.
    if (atlas->Resident() || idle <= kTimeSlack) {
      held.push_back(atlas.get());
      bytes += atlas->Bytes();
    }
  }
  std::ranges::sort(held, {}, &Texture::LastDrawn);
  for (Texture* atlas : held) {
    // The list runs from the oldest, so the first atlas drawn too recently ends the search, even
    // over budget. With a budget of 40 and four idle atlases of 16, the total falls from 64 to 48
    // to 32, and two stay.
    if (bytes <= tuning.atlasBudgetBytes || now - atlas->LastDrawn() <= tuning.atlasMomentSeconds) break;
    bytes -= atlas->Bytes();
    evict(*atlas);
  }
  // The driver may have kept an atlas among smaller blocks, whose pages the C library keeps until asked.
  if (evicted && tuning.trimAfterEviction) malloc_trim(0);
}

}  // namespace engine
