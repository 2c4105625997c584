/*
 * Views are made once per name and then reused: `Open` asks `m_IViews` first, and only a miss
 * instantiates a prefab. Closing a view leaves its entry in the map. A pop-up differs only in the
 * layer node that it hangs under.
 */
#include "puzzle/ztbase/UISys.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace ZTBASE {

using namespace engine;

// `isPop` counts only when the view is made; a later call leaves it in its layer.
IView& UISys::Open(const std::string& name, const IData* data, bool isPop) {
  if (IView* view = GetView(name)) {
    view->GetNode().SetSiblingIndex(-1);
    view->Show();
    view->RefreshData(data);
    return *view;
  }
  Node* node = Resources::Instantiate("Prefabs/UI/" + name, Scene::Find(isPop ? kPopLayer : kNormalLayer));
  if (!node) throw std::runtime_error("cannot open the view " + name);
  auto& view = node->Require<IView>();
  view.Init();
  node->SetName(name);
  view.RefreshData(data);
  view.Show();
  // Stored last, so a view whose set-up throws is not found by `GetView`.
  m_IViews[name] = view;
  return view;
}

bool UISys::IsOpen(const std::string& name) const {
  const IView* view = GetView(name);
  return view && view->GetNode().IsActive();
}

bool UISys::IsAnyPopUpOpen() {
  const Node* layer = Scene::Find(kPopLayer);
  return layer && std::ranges::any_of(layer->Children(), &Node::IsActive);
}

void UISys::ButtonClick(Node& obj, EventTriggerListener::VoidDelegate callBack) const {
  ButtonClickHelper::AddClickEvent(obj, std::move(callBack));
}

}  // namespace ZTBASE
