#include "sdk/framework/config/AssetUtils.h"

#include "sdk/framework/util/GameUtils.h"

namespace Quobin::Engine::Utils {

using namespace engine;

std::string AssetUtils::CleanPath(std::string_view path) {
  using SDK::GameUtils::ReplaceAll;
  const std::string closed = std::string(path) + (path.ends_with('\\') ? "" : "\\");
  return ReplaceAll(ReplaceAll(closed, "\\\\", "\\"), "\\", "/");
}

std::optional<std::string> AssetUtils::ReadAsset(std::string_view fileName, std::string_view resourcesPath) {
  if (fileName.empty() || resourcesPath.empty()) return std::nullopt;
  const std::string file = fmt::format("{}.json", fileName);
  if (auto text = Resources::ReadText(file)) return text;

  const std::string folder = "/" + CleanPath(resourcesPath), root = fmt::format("/{}/", kResourcesRoot);
  const auto at = folder.rfind(root);
  return at == folder.npos ? std::nullopt : Resources::ReadText(folder.substr(at + root.size()) + file);
}

}  // namespace Quobin::Engine::Utils
