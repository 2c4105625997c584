#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class Material;
class Node;
class Sound;
class Template;
struct Sprite;

using MaterialPtr = std::shared_ptr<Material>;
using SoundPtr = std::shared_ptr<const Sound>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TemplatePtr = std::shared_ptr<const Template>;

/// What ships with the app, by its path below `assets/` without the extension. All but texts are loaded once.
namespace Resources {

/// A `Sprite`, `Sound`, `Material` or `Template`; null, without a word, when there is none.
template <class T>
[[nodiscard]] std::shared_ptr<const T> Find(std::string_view path);

/// These log an error that names the path, and give null, when it is missing or broken.
[[nodiscard]] SpritePtr LoadSprite(std::string_view path);
[[nodiscard]] SoundPtr LoadSound(std::string_view path);
/// A copy of its own for each caller.
[[nodiscard]] MaterialPtr LoadMaterial(std::string_view path);
/// The same, but null without a word when there is none.
[[nodiscard]] MaterialPtr FindMaterial(std::string_view path);
/// A new copy of the template as the last child of `parent`, or at the top of the scene.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

/// The sprites directly in a folder, ordered by name.
[[nodiscard]] const std::vector<SpritePtr>& LoadSprites(std::string_view folder);
/// The content of a file; this path includes the extension.
[[nodiscard]] std::optional<std::string> ReadText(std::string_view file);
/// Where a file is on disk; none for a path that leaves the resources.
[[nodiscard]] std::optional<std::string> FileOf(std::string_view file);
/// The resource path of every file with this extension, in order.
[[nodiscard]] std::vector<std::string> PathsOf(std::string_view extension);

/// Frees the memory of the atlases that have not been drawn for a while, and of the oldest past the driver tuning's
/// budget; they come back when they are drawn. Called once a frame, after what the frame draws has been touched and
/// before it is bound.
void EvictIdleAtlases();

}  // namespace Resources

/// How the functions above read what they give. Only the runtime stands on every floor that defines a kind of
/// resource, so it sets these when it starts; until then nothing is found.
struct ResourceReaders {
  template <class T>
  using Reader = std::shared_ptr<const T> (*)(std::string_view path);
  template <template <class> class Of>
  using Each = std::tuple<Of<Sprite>, Of<Sound>, Of<Material>, Of<Template>>;

  static ResourceReaders& Inst();

  /// Null, without a word, when there is none.
  Each<Reader> find{};
  /// Null, having logged an error that names the path, when it is missing or broken.
  Each<Reader> load{};
  MaterialPtr (*copy)(const std::shared_ptr<const Material>& material) = nullptr;
  const std::vector<SpritePtr>& (*spritesIn)(std::string_view folder) = nullptr;
  void (*evictIdleAtlases)() = nullptr;
  /// What a folder holds until then.
  const std::vector<SpritePtr> none;
};
}  // namespace engine
