#include "sdk/activities/shared/ServerPicture.h"

#include "engine/ui/Image.h"
#include "sdk/framework/view/Assets.h"
#include "sdk/framework/view/RemotePicture.h"
#include "sdk/framework/view/WebImageManager.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::string_view kDefaultPicture = "Kit/Gift";

}  // namespace

ServerPicture& ServerPicture::On(Image& image) { return image.GetNode().GetOrAdd<ServerPicture>(); }

void ServerPicture::Load(const std::string& url, Callback<SpritePtr> arrived) {
  if (url.empty()) return Show(nullptr);
  WebImageManager::Instance().LoadImage(url, Expect(url, std::move(arrived)), &GetNode());
}

void ServerPicture::Fetch(const std::string& url, Callback<SpritePtr> settled) {
  Assets::LoadFromWWW(url, Expect(url, std::move(settled)), ShownSize(GetNode()));
}

void ServerPicture::Show(SpritePtr sprite) {
  m_url.clear();
  Draw(std::move(sprite));
}

Callback<SpritePtr> ServerPicture::Expect(const std::string& url, Callback<SpritePtr> then) {
  // Asking again for what is on show must not make it blink.
  if (std::exchange(m_url, url) != url) Draw(nullptr);
  return WhileAlive([this, url, then](SpritePtr sprite) {
    if (url != m_url) return;
    Draw(std::move(sprite));
    then(GetNode().Require<Image>().GetSprite());
  });
}

void ServerPicture::Draw(SpritePtr sprite) const {
  GetNode().Require<Image>().SetSprite(sprite ? std::move(sprite) : Assets::Load<Sprite>(kDefaultPicture));
}

}  // namespace Quobin::SDK
