/*
 * Builds a material from markup, failing on a shader that cannot be found, and answers lookups by
 * name in its three tables of uniforms.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Each element's id picks the entry that its value is read into, so elements with the same id
// share one entry.
template <class T>
void ReadUniforms(const Fields& material, std::string_view tag, std::string_view attribute, Material::Table<T>& table) {
  for (Fields& fields : material.Items(tag)) {
    std::string id;
    fields("id", id);
    fields(attribute, table[id]);
    fields.RejectUnread();
  }
}

}  // namespace

Material Material::Parse(std::string_view xml, const std::string& file) {
  const Element root = Markup::Read(xml, file);
  Fields fields(Scene::Inst().Root(), &root);
  Material material;
  fields("shader", material.shader);
  fields("blend", material.blend);
  fields("offscreen", material.offscreen);
  fields.RejectUnread();
  // An empty name stands for the plain shader and is not looked up; a missing one fails here, at
  // load, and not at the first draw.
  if (!material.shader.empty() && !Resources::ReadText(material.shader + ".frag")) {
    root.Fail("there is no shader " + material.shader);
  }
  ReadUniforms(fields, "float", "value", material.floats);
  ReadUniforms(fields, "vector", "value", material.vectors);
  ReadUniforms(fields, "texture", "sprite", material.textures);
  return material;
}

// Looks up with `find`, since indexing would add an entry for a name that is not there.
float Material::GetFloat(std::string_view name) const {
  const auto found = floats.find(name);
  return found == floats.end() ? 0 : found->second;
}

SpritePtr Material::GetTexture(std::string_view name) const {
  const auto found = textures.find(name);
  return found == textures.end() ? nullptr : found->second;
}

// Also true for a texture that is present but null, so a caller must still check what `GetTexture`
// returns.
bool Material::HasProperty(std::string_view name) const {
  return floats.contains(name) || vectors.contains(name) || textures.contains(name);
}

}  // namespace engine
