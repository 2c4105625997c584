/*
 * Keeps the controllers and the UI root in one shared object. Registration asks `Find` first and
 * calls `Add` only on null, since `Add` itself does not check for duplicates.
 */
#include "sdk/framework/view/Global.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK::View {

using namespace engine;

Global& Global::Inst() { return Single<Global>(); }

Node& Global::UIRoot() {
  // A reference to the stored field, so the node found below is kept for later calls.
  Ref<Node>& root = Inst().uiroot;
  if (!root) root = Scene::Find("QuobinSDK/UICamera");
  if (!root) throw std::logic_error("The scene has no QuobinSDK/UICamera for the SDK's views");
  return *root;
}

BaseController* Global::Find(std::type_index type) {
  for (const auto& [known, controller] : Inst().controllDic) {
    if (known == type) return controller.get();
  }
  return nullptr;
}

BaseController& Global::Add(std::type_index type, std::string_view name, std::unique_ptr<BaseController> controller) {
  WMDebug::LogFormat("Registered {}", name);
  return *Inst().controllDic.emplace_back(type, std::move(controller)).second;
}

}  // namespace Quobin::SDK::View
