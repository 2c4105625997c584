#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/view/RemotePicture.h"

namespace Quobin::SDK {

/// Loads the pictures that the server names, one at a time, and keeps them in memory and on disk.
class WebImageManager : public engine::Component {
 public:
  static WebImageManager& Instance();

  /// Calls back if the picture arrives while `context` lives; a failure calls nobody. An empty address is answered at
  /// once, with null.
  void LoadImage(const std::string& url, engine::Callback<engine::SpritePtr> completeAction,
                 engine::Ref<engine::Node> context);
  [[nodiscard]] bool hasCache(std::string_view url) const;

  void BeginTask();
  /// Answers in a later frame, with null on any failure. The only files that it reads are those of the cache. The
  /// sprite has no more than `shown` pixels (`ShownSize`), or the screen's where that is 0.
  void DownloadImage(const std::string& url, engine::Callback<const std::string&, const ReadyPicture*> completeAction,
                     engine::Vec2 shown = engine::Vec2(0));
  void TaskComplete(const std::string& url, const ReadyPicture* texture);

  std::string ImageCachePath;

 private:
  struct Task {
    /// Where the picture is read from, and the address that was asked for.
    std::string Url, origin;
    engine::Callback<engine::SpritePtr> callback;
    engine::Ref<engine::Node> context;
    /// The most pixels that the picture can show there.
    engine::Vec2 shown{0};
  };

  void OnCreate() override;
  [[nodiscard]] std::string CacheFile(std::string_view url) const;
  [[nodiscard]] bool IsCacheAddress(std::string_view url) const;
  engine::SpritePtr Keep(const std::string& url, const ReadyPicture* texture);

  std::vector<Task> taskList;
  std::map<std::string, engine::SpritePtr> imageCache;
  /// The pixels that each sprite of the cache was fitted into.
  std::map<std::string, engine::Vec2> places;
  bool working = false;
};

}  // namespace Quobin::SDK
