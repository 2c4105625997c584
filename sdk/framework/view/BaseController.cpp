/*
 * Opens a feature's window at most once and closes it again. Opening finds or loads a copy under
 * the UI root, gives it its component and enters it in the view registry; an open view is only
 * activated.
 */
#include "sdk/framework/view/BaseController.h"

#include "engine/scene/Canvas.h"
#include "sdk/framework/config/QBPrefabConfig.h"
#include "sdk/framework/util/WMDebug.h"
#include "sdk/framework/view/Global.h"

namespace Quobin::SDK::View {

using namespace engine;

Ref<BaseView> BaseController::OpenWindow() { return OpenAs({}, &Assets::ComponentOn<BaseView>); }

BaseView* BaseController::OpenAs(std::string_view viewType, Assets::Attacher attach) {
  if (!mBaseView) CreateView(viewType, attach);
  if (mBaseView) mBaseView->GetNode().SetActive(true);
  return mBaseView;
}

void BaseController::CreateView(std::string_view viewType, Assets::Attacher attach) {
  if (viewPath.empty()) {
    WMDebug::Log("View path is null");
    return;
  }
  Node& root = Global::UIRoot();
  // A configured view of this type comes before the template at `viewPath`; without a type the
  // template is used directly.
  Node* copy = viewType.empty() ? nullptr : QBPrefabConfig::Instance().FindView(viewType, &root);
  if (!copy) copy = Assets::LoadPrefab(viewPath, &root);
  if (copy) copy->GetOrAdd<Canvas>();

  // `Equip` passes a null copy on as null, so a failed load ends in the branch below too.
  mBaseView = dynamic_cast<BaseView*>(Assets::Equip(copy, viewName, attach));
  if (!mBaseView) {
    WMDebug::Log("加载错误" + viewPath);
    return;
  }
  // `Equip` has given the node this same name, by which `OnDestroy` later looks for the entry.
  mBaseView->AddView(viewName);
  WMDebug::Log("打开UI:" + viewName);
}

void BaseController::Close() {
  if (!mBaseView) return;
  BaseView::RemoveView(viewName);
  mBaseView->Close();
  // The view finds no entry of its own and says nothing, while the game waits for this to let its clock run again.
  BaseView::AnnounceViews();
}

}  // namespace Quobin::SDK::View
