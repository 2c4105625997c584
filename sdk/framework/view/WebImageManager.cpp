#include "sdk/framework/view/WebImageManager.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/storage/Files.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/Singletion.h"
#include "sdk/framework/view/RemotePicture.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::string_view kFileScheme = "file://";

std::string AddressOf(const std::string& file) { return std::string(kFileScheme) + file; }
std::string FileOf(const std::string& address) { return address.substr(kFileScheme.size()); }

}  // namespace

WebImageManager& WebImageManager::Instance() { return SceneSingle<WebImageManager>(); }

void WebImageManager::OnCreate() {
  engine::Instance<WebImageManager>() = this;
  ImageCachePath = Files::InDataFolder("ImageCache");
}

std::string WebImageManager::CacheFile(std::string_view url) const {
  return fmt::format("{}/{}.png", ImageCachePath, GameUtils::MD5String(url));
}

bool WebImageManager::hasCache(std::string_view url) const { return Files::Exists(CacheFile(url)); }

bool WebImageManager::IsCacheAddress(std::string_view url) const {
  const std::string folder = AddressOf(ImageCachePath) + "/";
  return url.starts_with(folder) && url.ends_with(".png") && url.find('/', folder.size()) == url.npos;
}

void WebImageManager::LoadImage(const std::string& url, Callback<SpritePtr> completeAction, Ref<Node> context) {
  if (url.empty()) return completeAction(nullptr);
  const bool cached = imageCache.contains(url) || hasCache(url);
  const Vec2 shown = context ? ShownSize(*context) : Vec2(0);
  taskList.push_back(
      {cached ? AddressOf(CacheFile(url)) : url, url, std::move(completeAction), std::move(context), shown});
  BeginTask();
}

void WebImageManager::BeginTask() {
  if (working || taskList.empty()) return;
  working = true;
  // The requests that one download serves are the same picture, which the largest of their places must show.
  Vec2 shown = taskList.front().shown;
  for (const Task& task : taskList) {
    if (task.Url == taskList.front().Url) shown = glm::max(shown, task.shown);
  }
  DownloadImage(taskList.front().Url, WhileAlive(&WebImageManager::TaskComplete), shown);
}

void WebImageManager::DownloadImage(const std::string& url,
                                    Callback<const std::string&, const ReadyPicture*> completeAction, Vec2 shown) {
  const auto done = [url, completeAction](const ReadyPicture* picture) { completeAction(url, picture); };
  if (!IsCacheAddress(url)) {
    FetchPicture(url, true, shown, [done](const ReadyPicture* picture, const auto&) { done(picture); });
  } else {
    // What is kept has already been scaled to the screen, so reading it costs little.
    PreparePicture(Files::Read(FileOf(url)).value_or(""), false, shown, done);
  }
}

SpritePtr WebImageManager::Keep(const std::string& url, const ReadyPicture* texture) {
  // Not flushed: a file that a power cut has damaged is fetched again.
  if (texture && !IsCacheAddress(url)) Files::Replace(CacheFile(url), texture->png, false);
  const auto kept = imageCache.find(url);
  // One made for a larger place than the last takes its place.
  const bool larger = texture && kept != imageCache.end() && !Serves(places[url], texture->place);
  if (kept != imageCache.end() && !larger) return kept->second;
  if (!texture) return nullptr;
  places[url] = texture->place;
  return imageCache[url] = texture->sprite;
}

void WebImageManager::TaskComplete(const std::string& url, const ReadyPicture* texture) {
  working = false;
  const SpritePtr sprite = Keep(url, texture);
  if (!sprite && IsCacheAddress(url)) {
    // The file is damaged or gone, so its requests go back to where the picture came from.
    for (Task& task : taskList) {
      if (task.Url != url || task.origin == url) continue;
      Files::Remove(FileOf(url));
      task.Url = task.origin;
    }
  }

  // Taken off the queue before anyone is told, since a callback may ask for another picture.
  const auto matching = std::ranges::stable_partition(taskList, [&](const Task& task) { return task.Url != url; });
  const std::vector<Task> served(matching.begin(), matching.end());
  taskList.erase(matching.begin(), matching.end());
  for (auto task = served.rbegin(); sprite && task != served.rend(); ++task) {
    if (task->context) Guarded([&] { task->callback(sprite); });
  }
  BeginTask();
}

}  // namespace Quobin::SDK
