/*
 * Keeps the registry of views by name and stacks them in layers, each view drawn at its own order.
 * A view enters through `AddView`, gets its place and its held state from `SetLayer`, and leaves
 * the registry when it is destroyed, unless its entry is already gone or taken over. Listeners
 * hear of changes through `ViewUpdate`, which carries a pointer to the live registry.
 */
#include "sdk/framework/view/BaseView.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/input/TapGuard.h"
#include "engine/scene/Canvas.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/util/WMDebug.h"
#include "sdk/framework/view/BaseWidget.h"

namespace Quobin::SDK::View {

using namespace engine;

namespace {

// One instance shared by all views. `held` remembers layers and not views, so a view that joins a
// held layer later is held as well.
struct Registries {
  ViewRegistry views;
  OrderedMap<Ref<Node>> widgets;
  std::set<ViewLayer> held;
};

/// Lowest first.
std::vector<BaseView*> ViewsOn(ViewLayer layer) {
  std::vector<BaseView*> views;
  for (const auto& [name, view] : BaseView::viewDic()) {
    if (view && view->viewLayer == layer) views.push_back(view);
  }
  // Views of equal order keep their sequence from the registry.
  std::ranges::stable_sort(views, {}, &BaseView::sortLayer);
  return views;
}

// An empty layer starts at its own enum value; above a top view of order 12 the answer is 13. The
// list must be sorted lowest first.
int OrderAbove(const std::vector<BaseView*>& views, ViewLayer layer) {
  return views.empty() ? static_cast<int>(layer) : views.back()->sortLayer + 1;
}

}  // namespace

ViewRegistry& BaseView::viewDic() { return Single<Registries>().views; }
OrderedMap<Ref<Node>>& BaseView::mchildWidDic() { return Single<Registries>().widgets; }

bool BaseView::CheckView(std::string_view view) {
  const auto* entry = viewDic().Find(view);
  return entry && *entry && (*entry)->GetNode().ActiveSelf();
}

std::vector<std::string> BaseView::CheckView(const std::vector<std::string>& list) {
  auto open = list;
  std::erase_if(open, [](const std::string& name) { return !CheckView(name); });
  return open;
}

int BaseView::GetTopLayer(ViewLayer layer) { return OrderAbove(ViewsOn(layer), layer); }

void BaseView::HoldLayer(ViewLayer layer, bool held) {
  auto& layers = Single<Registries>().held;
  if (held) {
    layers.insert(layer);
  } else {
    layers.erase(layer);
  }
  for (BaseView* view : ViewsOn(layer)) view->Hold(held);
}

void BaseView::Hold(bool held) {
  // A repeated call must stop here: a second hold would save the grey, untouchable state as the
  // one to restore.
  if (std::exchange(m_held, held) == held) return;
  auto& group = GetNode().GetOrAdd<CanvasGroup>();
  if (held) {
    m_wasGrey = std::exchange(group.grey, true);
    m_wasTouchable = std::exchange(group.touchable, false);
  } else {
    group.grey = m_wasGrey;
    group.touchable = m_wasTouchable;
  }
  OnHeld(held);
}

void BaseView::CloseNamed(std::string_view name) {
  if (const auto* entry = viewDic().Find(name); entry && *entry) (*entry)->Close();
}

void BaseView::CloseAll() {
  // The registry is emptied before the first view closes, so the views find no entry in
  // `OnDestroy` and do not announce themselves one by one.
  for (const auto& [name, view] : std::exchange(viewDic(), {})) {
    if (view) view->Close();
  }
}

void BaseView::CloseAllBut(const std::vector<std::string>& list) {
  // Loops over a copy, since `OnDestroy` erases from the registry itself.
  for (const auto& [name, view] : ViewRegistry(viewDic())) {
    if (view && std::ranges::find(list, name) == list.end()) view->Close();
  }
}

void BaseView::AttachWidget(Node& widget) {
  BaseWidget::CoverScreen(widget);
  mchildWidDic()[widget.Name()] = widget;
}

void BaseView::AddView(std::string_view name) {
  // A view of the same name loses its entry to this one.
  viewDic()[name] = this;
  AnnounceViews();
}

void BaseView::RemoveView(std::string_view name) { viewDic().erase(name); }
void BaseView::AnnounceViews() { SDKBus::Send(SDKBus::ViewUpdate{.views = &viewDic()}); }

void BaseView::SetLayer(ViewLayer layer) {
  viewLayer = layer;
  auto others = ViewsOn(layer);
  // Without this a view already on top would count itself and climb by one at each call.
  std::erase(others, this);

  // A layer that has grown up to the next one is packed down to its own base again.
  const auto reached = static_cast<ViewLayer>(OrderAbove(others, layer));
  if (reached != layer && (reached == ViewLayer::Middle || reached == ViewLayer::Hight)) {
    // The list is sorted, so packing keeps the stacking: three others get the base, base + 1 and
    // base + 2, and this view then gets base + 3.
    for (int order = static_cast<int>(layer); BaseView * other : others) other->SetSortLayer(order++);
  }
  SetSortLayer(OrderAbove(others, layer));
  // Also releases a view that has moved from a held layer to a free one.
  Hold(Single<Registries>().held.contains(layer));
}

int BaseView::SortLayer() {
  // The canvas has the last word on the order; the field is brought into line with it.
  if (const auto* canvas = GetNode().Get<Canvas>()) sortLayer = canvas->order;
  return sortLayer;
}

void BaseView::SetSortLayer(int order) {
  if (auto* canvas = GetNode().Get<Canvas>()) canvas->order = order;
  sortLayer = order;
}

void BaseView::Close() {
  if (IsAlive()) GetNode().Destroy();
}

void BaseView::Hide() { GetNode().SetActive(false); }
void BaseView::Show() { GetNode().SetActive(true); }

void BaseView::TakeTheNextTap() {
  if (auto* guard = GetNode().Get<engine::TapGuard>()) guard->Lift();
}

RoutineHandle BaseView::DelayRun(float time, Action act) { return After(RealSeconds(time), std::move(act)); }

void BaseView::OnDestroy() {
  // Handles to this view are empty by now; a living entry belongs to a view that has taken over the name.
  const std::string& name = GetNode().Name();
  if (const auto* entry = viewDic().Find(name); entry && !*entry) {
    RemoveView(name);
    WMDebug::Log("关闭UI:" + name);
    // Guarded so that a listener that throws cannot keep `OnClosed` from running.
    Guarded(AnnounceViews);
  }
  OnClosed();
}

}  // namespace Quobin::SDK::View
