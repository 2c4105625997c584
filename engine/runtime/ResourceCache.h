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

/// What `Resources` has loaded in this run.
class ResourceCache {
 public:
  template <class T>
  using Table = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  /// Reads the index of the sprites; throws when it is missing.
  ResourceCache();
  static ResourceCache& Inst();

  /// The resource path of every file with this extension, in order.
  [[nodiscard]] static std::vector<std::string> PathsOf(std::string_view extension);

  /// Frees the memory of the atlases that have not been drawn for a while, and of the oldest past the driver tuning's
  /// budget; they come back when they are drawn. Called once a frame, after what the frame draws has been touched and
  /// before it is bound.
  void EvictIdleAtlases();

  std::tuple<Table<Sprite>, Table<Sound>, Table<Material>, Table<Template>> tables;
  std::map<std::string, std::vector<SpritePtr>, std::less<>> folders;

 private:
  std::vector<std::shared_ptr<Texture>> m_atlases;
};

}  // namespace engine
