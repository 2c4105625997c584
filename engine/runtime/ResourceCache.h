#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Resources.h"

namespace engine {

class Texture;

/// What `Resources` has loaded in this run. It reads them for `Resources` from when it is made.
class ResourceCache {
 public:
  template <class T>
  using Table = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  /// Reads the index of the sprites; throws when it is missing.
  ResourceCache();
  static ResourceCache& Inst();

  /// See `Resources::EvictIdleAtlases`.
  void EvictIdleAtlases();

  std::tuple<Table<Sprite>, Table<Sound>, Table<Material>, Table<Template>> tables;
  std::map<std::string, std::vector<SpritePtr>, std::less<>> folders;

 private:
  std::vector<std::shared_ptr<Texture>> m_atlases;
};

}  // namespace engine
