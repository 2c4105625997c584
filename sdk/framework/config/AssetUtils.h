#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::Engine::Utils {

/// Loads the configuration assets, which are JSON files among the resources.
class AssetUtils {
 public:
  static constexpr std::string_view kResourcesRoot = "assets";

  /// Looks in the root of the resources, then in the part of `resourcesPath` below it. A broken file is logged.
  template <class T>
  [[nodiscard]] static std::optional<T> GetConfigAsset(std::string_view fileName, std::string_view resourcesPath) {
    const auto text = ReadAsset(fileName, resourcesPath);
    if (!text) return std::nullopt;
    std::string error;
    auto asset = engine::FromJson<T>(*text, &error);
    if (!asset) engine::Log::Error("{}.json: {}", fileName, error);
    return asset;
  }

  /// The asset named after `T`, kept for the run once it has loaded. Until then this gives a default `T`, logs
  /// `missingError` if there is one, and looks again the next time.
  template <class T>
  static T& Kept(std::string_view missingError = {}) {
    auto& slot = engine::Single<Slot<T>>();
    if (slot.loaded) return slot.asset;
    if (auto asset = GetConfigAsset<T>(engine::TypeName<T>(), kResourcesRoot)) {
      slot = {std::move(*asset), true};
      if constexpr (requires { slot.asset.OnLoaded(); }) slot.asset.OnLoaded();
    } else if (!missingError.empty()) {
      engine::Log::Error("{}", missingError);
    }
    return slot.asset;
  }

  /// The same for an asset that the app can do without: when it is missing, the default is kept in its place.
  template <class T>
  static T& KeptOrEmpty() {
    T& asset = Kept<T>();
    engine::Single<Slot<T>>().loaded = true;
    return asset;
  }

  /// With forward slashes, and one at the end.
  [[nodiscard]] static std::string CleanPath(std::string_view path);

 private:
  template <class T>
  struct Slot {
    T asset;
    bool loaded = false;
  };

  static std::optional<std::string> ReadAsset(std::string_view fileName, std::string_view resourcesPath);
};

}  // namespace Quobin::Engine::Utils
