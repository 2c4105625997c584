#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Resources by path and pictures by address, with one cache for both. What is missing gives null.
class Assets : public engine::Component {
 public:
  using Attacher = engine::Component& (*)(engine::Node&);

  static Assets& Instance();

  /// A `Sprite`, `Sound`, `Material` or `Template`. The first answer for a path stands for the run.
  template <class T>
  [[nodiscard]] static std::shared_ptr<const T> Load(std::string_view path) {
    std::any& entry = Instance().mDic[std::string(path)];
    if (!entry.has_value()) entry = engine::Resources::Find<T>(path);
    const auto* resource = std::any_cast<std::shared_ptr<const T>>(&entry);
    return resource ? *resource : nullptr;
  }

  /// A new copy of a template.
  static engine::Node* LoadPrefab(std::string_view path, engine::Node* parent = nullptr);
  /// The `T` on a new copy of a template, added if the template has none.
  template <class T>
  static engine::Ref<T> LoadView(std::string_view path, engine::Node* parent = nullptr) {
    return LoadWidget<T>({}, path, parent);
  }
  template <class T>
  static engine::Ref<T> LoadWidget(std::string_view name, std::string_view path, engine::Node* parent = nullptr) {
    return static_cast<T*>(Equip(LoadPrefab(path, parent), name, &ComponentOn<T>));
  }

  /// Names a new copy, unless `name` is empty, and gives it its component. When that fails the copy is destroyed.
  static engine::Component* Equip(engine::Node* copy, std::string_view name, Attacher attach);
  template <class T>
  static engine::Component& ComponentOn(engine::Node& node) {
    return node.GetOrAdd<T>();
  }

  /// The data folder, with a slash at its end.
  [[nodiscard]] static std::string getDataPath();
  /// Answers with the picture, or with null; at once when the address is empty or was loaded before. The first load
  /// of an address sizes its sprite for `shown` pixels (`ShownSize`), or for the screen where that is 0. Loads of an
  /// address while it is under way wait for it, each with a sprite of its own place's size.
  static void LoadFromWWW(const std::string& url, engine::Callback<engine::SpritePtr> act,
                          engine::Vec2 shown = engine::Vec2(0));

 private:
  void OnCreate() override;

  /// A fetch under way: the place that it was asked for, the further places to fit it to, and who waits for it where.
  struct Fetching {
    engine::Vec2 shown;
    std::vector<engine::Vec2> alike;
    std::vector<std::pair<engine::Vec2, engine::Callback<engine::SpritePtr>>> waiting;
  };

  std::map<std::string, std::any> mDic;
  /// The fetch under way for each address.
  std::map<std::string, std::shared_ptr<Fetching>, std::less<>> m_fetching;
  /// The pixels that each picture from an address was fitted into.
  std::map<std::string, engine::Vec2, std::less<>> m_places;
};

}  // namespace Quobin::SDK
