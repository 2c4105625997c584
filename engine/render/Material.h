#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How what is drawn meets what is there. `Subtract` takes it away from what is there.
ENGINE_ENUM(Blend, Alpha, Add, Subtract, Replace)

/// A fragment shader with the values of its uniforms. See docs/engine.md for the file and the shader's inputs.
class Material {
 public:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;

  /// Throws `TemplateError`.
  static Material Parse(std::string_view xml, const std::string& file);

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  void SetVector(const std::string& name, Vec4 value) { vectors[name] = value; }
  /// A "_MainTex" set here takes the place of the graphic's own picture.
  void SetTexture(const std::string& name, SpritePtr value) { textures[name] = std::move(value); }
  /// 0 or null when the material has no such value.
  [[nodiscard]] float GetFloat(std::string_view name) const;
  [[nodiscard]] SpritePtr GetTexture(std::string_view name) const;
  [[nodiscard]] bool HasProperty(std::string_view name) const;

  /// The resource path of the shader; empty for the plain one.
  std::string shader;
  Blend blend = Blend::Alpha;
  /// It is meant for render targets, not for the screen.
  bool offscreen = false;
  Table<float> floats;
  Table<Vec4> vectors;
  Table<SpritePtr> textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
