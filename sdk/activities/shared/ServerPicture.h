#pragma once

#include <string>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Puts a picture that the server names into an image. A default one stands there until it arrives, and stays if it
/// never does. Only the latest request counts, so a slow answer cannot replace a newer picture.
///
///     ServerPicture::On(*mIcon).Fetch(prize.icon);
class ServerPicture : public engine::Component {
 public:
  static ServerPicture& On(engine::Image& image);

  /// Through `WebImageManager`, which keeps it on disk. `arrived` is not called on a failure.
  void Load(const std::string& url, engine::Callback<engine::SpritePtr> arrived = {});
  /// Through `Assets::LoadFromWWW`. `settled` gets the picture or the default one, perhaps before the call returns.
  void Fetch(const std::string& url, engine::Callback<engine::SpritePtr> settled = {});
  /// A picture of the app's own, in place of any that is on its way; null is the default one.
  void Show(engine::SpritePtr sprite);

 private:
  /// Begins a request, and gives what takes its answer. The callbacks are dropped with the image.
  engine::Callback<engine::SpritePtr> Expect(const std::string& url, engine::Callback<engine::SpritePtr> then);
  void Draw(engine::SpritePtr sprite) const;

  std::string m_url;
};

}  // namespace Quobin::SDK
