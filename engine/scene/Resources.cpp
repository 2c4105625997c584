/*
 * Hands out shipped resources through a shared table of function pointers that is empty until
 * something fills it. A request goes to the silent table or the logging one and picks its reader
 * by resource type; a material then takes one more step, a copy for the caller. Texts and path
 * listings bypass the table and go straight to the application's resource folder.
 */
#include "engine/scene/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Singles.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

template <class T>
std::shared_ptr<const T> Read(const ResourceReaders::Each<ResourceReaders::Reader>& readers, std::string_view path) {
  // Getting a slot by type compiles only while no reader type occurs twice in the tuple.
  const auto reader = std::get<ResourceReaders::Reader<T>>(readers);
  return reader ? reader(path) : nullptr;
}

template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
  return Read<T>(ResourceReaders::Inst().load, path);
}

MaterialPtr Copy(const std::shared_ptr<const Material>& material) {
  const auto copy = ResourceReaders::Inst().copy;
  return material && copy ? copy(material) : nullptr;
}

}  // namespace

ResourceReaders& ResourceReaders::Inst() { return Single<ResourceReaders>(); }

namespace Resources {

template <class T>
std::shared_ptr<const T> Find(std::string_view path) {
  return Read<T>(ResourceReaders::Inst().find, path);
}

// The template's body is visible only here, so other sources can link just the kinds listed; a new
// kind needs its own line as well as a slot in the tuple.
template SpritePtr Find<Sprite>(std::string_view);
template SoundPtr Find<Sound>(std::string_view);
template std::shared_ptr<const Material> Find<Material>(std::string_view);
template TemplatePtr Find<Template>(std::string_view);

SpritePtr LoadSprite(std::string_view path) { return Load<Sprite>(path); }

SoundPtr LoadSound(std::string_view path) { return Load<Sound>(path); }

MaterialPtr LoadMaterial(std::string_view path) { return Copy(Load<Material>(path)); }

MaterialPtr FindMaterial(std::string_view path) { return Copy(Find<Material>(path)); }

Node* Instantiate(std::string_view path, Node* parent) {
  const TemplatePtr found = Load<Template>(path);
  return found ? found->Instantiate(parent) : nullptr;
}

const std::vector<SpritePtr>& LoadSprites(std::string_view folder) {
  const ResourceReaders& readers = ResourceReaders::Inst();
  // The result is a reference, so the empty case needs a lasting vector to refer to, not a
  // temporary.
  return readers.spritesIn ? readers.spritesIn(folder) : readers.none;
}

std::optional<std::string> FileOf(std::string_view file) {
  // Two dots in a row are refused anywhere, even inside a name such as "a..b".
  if (file.find("..") != file.npos) return std::nullopt;
  return fmt::format("{}/{}", Application::Inst().resourceFolder, file);
}

std::optional<std::string> ReadText(std::string_view file) {
  const auto path = FileOf(file);
  return path ? Files::Read(*path) : std::nullopt;
}

std::vector<std::string> PathsOf(std::string_view extension) {
  const std::filesystem::path root = Application::Inst().resourceFolder;
  std::vector<std::string> paths;
  // With an error code, a root that cannot be opened gives an empty list instead of an exception.
  std::error_code unreadable;
  for (const auto& file : std::filesystem::recursive_directory_iterator(root, unreadable)) {
    // The extension is compared with its dot: ".xml" turns "ui/menu.xml" below the root into
    // "ui/menu".
    if (file.path().extension() == extension) paths.push_back(file.path().lexically_relative(root).replace_extension());
  }
  std::ranges::sort(paths);
  return paths;
}

void EvictIdleAtlases() {
  if (const auto evict = ResourceReaders::Inst().evictIdleAtlases) evict();
}

}  // namespace Resources
}  // namespace engine
