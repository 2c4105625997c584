#include "sdk/framework/view/Assets.h"

#include <algorithm>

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
  // A page that shows one picture in several places asks for it several times at once: one download and one decoding
  // serve them all, each place with a sprite of its own size.
  if (const auto under = self.m_fetching.find(url); under != self.m_fetching.end()) {
    Fetching& fetching = *under->second;
    const auto same = [&](Vec2 other) { return PlaceFor(other) == PlaceFor(shown); };
    if (!same(fetching.shown) && std::ranges::none_of(fetching.alike, same)) fetching.alike.push_back(shown);
    fetching.waiting.emplace_back(shown, std::move(act));
    return;
  }

  const auto fetching = std::make_shared<Fetching>(Fetching{shown, {}, {}});
  fetching->waiting.emplace_back(shown, std::move(act));
  self.m_fetching[url] = fetching;
  const auto arrived = [&self, url, fetching](const ReadyPicture* picture, const std::string& error) {
    self.m_fetching.erase(url);
    std::vector<const ReadyPicture*> made;
    if (picture) {
      made.push_back(picture);
      for (const ReadyPicture& other : picture->alike) made.push_back(&other);
    }
    std::ranges::sort(made, {}, [](const ReadyPicture* one) { return one->place.x * one->place.y; });
    if (made.empty()) WMDebug::LogError(fmt::format("{} {}", error, url));
    if (!made.empty()) {
      const ReadyPicture& largest = *made.back();
      const auto kept = self.m_places.find(url);
      if (!self.mDic.contains(url) || (kept != self.m_places.end() && !Serves(kept->second, largest.place))) {
        self.mDic[url] = largest.sprite;
        self.m_places[url] = largest.place;
      }
    }
    for (auto& [where, act] : fetching->waiting) {
      const auto fits = std::ranges::find_if(made, [&](const ReadyPicture* one) { return Serves(one->place, where); });
      // Asked for after the picture had arrived, too late to be fitted to its place.
      if (!made.empty() && fits == made.end()) {
        LoadFromWWW(url, std::move(act), where);
        continue;
      }
      const SpritePtr sprite = fits == made.end() ? nullptr : (*fits)->sprite;
      Guarded([&] { act(sprite); });
    }
  };
  FetchPicture(url, false, shown, self.WhileAlive(arrived), [fetching] { return fetching->alike; });
}

}  // namespace Quobin::SDK
