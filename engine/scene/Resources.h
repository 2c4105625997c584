#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

}  // namespace Resources
}  // namespace engine
