#include "sdk/framework/view/Assets.h"

#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "sdk/framework/util/Singletion.h"
#include "sdk/framework/util/WMDebug.h"
#include "sdk/framework/view/RemotePicture.h"

namespace Quobin::SDK {

using namespace engine;

Assets& Assets::Instance() { return SceneSingle<Assets>(); }
void Assets::OnCreate() { engine::Instance<Assets>() = this; }

Node* Assets::LoadPrefab(std::string_view path, Node* parent) {
  const TemplatePtr prefab = Load<Template>(path);
  return prefab ? prefab->Instantiate(parent) : nullptr;
}

Component* Assets::Equip(Node* copy, std::string_view name, Attacher attach) {
  if (!copy) return nullptr;
  if (!name.empty()) copy->SetName(std::string(name));
  Component* component = nullptr;
  Guarded([&] { component = &attach(*copy); });
  // A window without its logic would cover the screen for good.
  if (!component) copy->Destroy();
  return component;
}

std::string Assets::getDataPath() { return Files::InDataFolder(""); }

void Assets::LoadFromWWW(const std::string& url, Callback<SpritePtr> act, Vec2 shown) {
  Assets& self = Instance();
  if (url.empty()) return act(nullptr);
  // A picture made small for a small place is fetched again for a larger one, which keeps the larger.
  const auto place = self.m_places.find(url);
  const bool wantsLarger = place != self.m_places.end() && !Serves(place->second, shown);
  if (self.mDic.contains(url) && !wantsLarger) return act(Load<Sprite>(url));

  FetchPicture(
      url, false, shown, self.WhileAlive([&self, url, act](const ReadyPicture* picture, const std::string& error) {
        const SpritePtr sprite = picture ? picture->sprite : nullptr;
        if (sprite) {
          const auto kept = self.m_places.find(url);
          if (!self.mDic.contains(url) || (kept != self.m_places.end() && !Serves(kept->second, picture->place))) {
            self.mDic[url] = sprite;
            self.m_places[url] = picture->place;
          }
        } else {
          WMDebug::LogError(fmt::format("{} {}", error, url));
        }
        act(sprite);
      }));
}

}  // namespace Quobin::SDK
