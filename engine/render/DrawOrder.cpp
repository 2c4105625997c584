/*
 * Walks the scene tree from the root and hands each node reached under an enabled camera to a
 * visitor, with the clip, layer, alpha and flags gathered on the way down. `Collect` turns the
 * visits into a sorted list of graphics, and `HitTest` keeps the topmost node that takes the
 * point. Both rely on the walk's order, parents before children and earlier siblings before later
 * ones, to settle equal layers.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

DrawOrder::Context WholeScreen() { return {.clip = {Vec2(0), Screen::Size()}}; }

// The upright screen rectangle of a turned node is larger than the node, so the point is also
// brought back into the node's space and tested there.
bool Covers(const Node& node, const DrawOrder::Context& context, Vec2 point) {
  const Rect rect = node.LocalRect();
  const Rect padded{rect.min - node.hitPadding, rect.max + node.hitPadding};
  const Affine toScreen = context.worldToScreen * node.ToWorld();
  return toScreen(padded).Contains(point) && padded.Contains(toScreen.Inverse()(point));
}

bool HasReceiver(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const Component* component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const PointerReceiver*>(component);
  });
}

// Asks the node's own filter and then those of its ancestors; one refusal is enough.
bool PassesFilters(const Node* node, Vec2 point) {
  for (; node; node = node->Parent()) {
    const HitFilter* filter = node->Get<HitFilter>();
    if (filter && !filter->TakesTouch(point)) return false;
  }
  return true;
}

}  // namespace

// The context is passed by value, so a change reaches the node and its descendants but not its
// siblings. A disabled canvas drops its whole subtree, while under a disabled camera the walk goes
// on and a nested enabled camera can draw again. Group alphas multiply: .5 inside .5 gives .25.
template <class Visit>
void DrawOrder::Walk(Node& node, Context context, Visit& visit) {
  if (const Camera* camera = node.m_parts.camera) {
    context.hasCamera = camera->IsEnabled();
    context.worldToScreen = camera->ToScreen();
    context.layer.depth = camera->depth;
  }
  if (const Canvas* canvas = node.m_parts.canvas) {
    if (!canvas->IsEnabled()) return;
    context.layer.order = canvas->order;
  }
  if (const CanvasGroup* group = node.m_parts.group; group && group->IsEnabled()) {
    context.alpha *= group->alpha;
    context.grey |= group->grey;
    context.touchable &= group->touchable;
  }
  if (context.hasCamera) visit(node, context);
  // Set after the visit, so that the node's rectangle cuts its children but not its own graphics.
  if (node.clipsChildren)
    context.clip = context.clip.Intersection((context.worldToScreen * node.ToWorld())(node.LocalRect()));
  for (const auto& child : node.m_children) {
    if (child->m_active) Walk(*child, context, visit);
  }
}

void DrawOrder::Collect(std::vector<Item>& items) {
  items.clear();
  auto visit = [&](Node& node, const Context& context) {
    for (Graphic* graphic : node.m_parts.graphics) {
      if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a * context.alpha <= 0) continue;
      items.emplace_back(Item{graphic, context}).context.layer.order = graphic->order.value_or(context.layer.order);
    }
  };
  Walk(Scene::Inst().Root(), WholeScreen(), visit);
  // Depth is compared before order, so depth 0 with order 9 lies under depth 1 with order 0.
  std::ranges::stable_sort(items, {}, [](const Item& item) { return item.context.layer; });
}

Node* DrawOrder::HitTest(Vec2 point) {
  Node* top = nullptr;
  Layer topLayer;
  auto visit = [&](Node& node, const Context& context) {
    if (node.m_components.empty() || !context.touchable || !context.clip.Contains(point)) return;
    if (!Covers(node, context, point)) return;
    Layer layer = context.layer;
    bool blocks = false;
    for (const Graphic* graphic : node.m_parts.graphics) {
      blocks |= graphic->blocks && graphic->IsActiveAndEnabled();
      layer.order = graphic->order.value_or(layer.order);
    }
    // A node on an equal layer replaces the one found before, since it is drawn over it. One that
    // a filter refuses is passed over, and the touch can reach what lies beneath.
    if ((top && layer < topLayer) || !(blocks || HasReceiver(node)) || !PassesFilters(&node, point)) return;
    top = &node;
    topLayer = layer;
  };
  Walk(Scene::Inst().Root(), WholeScreen(), visit);
  return top;
}

}  // namespace engine
