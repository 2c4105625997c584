/*
 * Keeps the scene tree, with its ownership, active state, destruction and transforms. Parents own
 * their children through unique_ptr, and Detach and Adopt move that ownership to another parent
 * or, on destruction, to the scene's m_dead. Placement setters mark the branch stale, and Size and
 * ToWorld recompute through Refresh when next asked. Loops that call into components walk copies
 * of the pointer lists, so those calls may change the tree.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Lens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> pointers(owned.size());
  std::ranges::transform(owned, pointers.begin(), &std::unique_ptr<T>::get);
  return pointers;
}

// `item` must be in the list, as the result of the search is used unchecked. The order of the
// others is kept.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owned, const T* item) {
  const auto found = std::ranges::find(owned, item, &std::unique_ptr<T>::get);
  auto extracted = std::move(*found);
  owned.erase(found);
  return extracted;
}

}  // namespace

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name) { return Scene::Inst().Root().CreateChild(std::move(name)); }

Node& Node::CreateChild(std::string name) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // Set directly, without RefreshActive: the new node has no components or children that would
  // need to hear of it.
  child.m_active = m_active;
  return child;
}

void Node::Destroy() {
  // Components may call Destroy again while the branch ends; the mark makes that harmless.
  if (m_ending) return;
  // The whole branch is marked before other code runs, so Destroy and SetParent on any marked node
  // return at once.
  MarkEnding();
  // m_dead takes over ownership, which keeps the node alive through the calls below.
  Scene::Inst().m_dead.push_back(Detach());
  // Without a parent and marked as ending, the branch turns inactive before End reaches its
  // components.
  RefreshActive();
  End();
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::MarkEnding() {
  m_ending = true;
  for (const auto& child : m_children) child->MarkEnding();
}

void Node::End() {
  // Set again for children added after MarkEnding went through. The list of children is taken
  // after the components have ended, so it includes any they added.
  m_ending = true;
  for (Component* component : Components()) component->End();
  Expire();
  for (Node* child : Children()) child->End();
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + m_name : m_name; }

void Node::SetActive(bool active) {
  m_activeSelf = active;
  RefreshActive();
}

void Node::RefreshActive() {
  // The whole branch changes before any hook runs, so that each hook sees a settled scene.
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) component->CreateIfDue();
  // A second pass, begun when the CreateIfDue calls for the whole list are done.
  for (Component* component : affected) component->Sync();
}

void Node::PropagateActive(std::vector<Component*>& affected) {
  const bool active = m_activeSelf && !m_ending && m_parent && m_parent->m_active;
  // Nodes below depend on this flag and their own, so if it stays the same nothing below can
  // change. A child switched off itself thus keeps its branch out when the parent turns active.
  if (std::exchange(m_active, active) == active) return;
  for (const auto& child : m_children) child->PropagateActive(affected);
  // Added after the children's, so components further down get their calls first.
  for (const auto& component : m_components) affected.push_back(component.get());
}

Node* Node::Parent() const { return m_parent == &Scene::Inst().Root() ? nullptr : m_parent; }

void Node::SetParent(Node* parent, bool keepWorld) {
  if (m_ending) return;
  Node& newParent = parent ? *parent : Scene::Inst().Root();
  // IsWithin also counts the node itself. Without this check a node could come to own itself
  // through a cycle.
  if (newParent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put below itself", Path()));
  // A node moved below a parent that is being destroyed is destroyed too.
  if (newParent.m_ending) return Destroy();

  // Read before Detach, because both depend on the old parent.
  const Vec2 position = Position(), worldScale = WorldScale();
  newParent.Adopt(Detach());
  Invalidate();
  Canvas::Fit(*this);
  if (keepWorld) {
    const Vec2 now = WorldScale();
    // With a scale of 1, a world scale of 2 before and 4 now, the new scale is 0.5. A zero world
    // scale cannot be divided by, so the scale is then left alone.
    if (now.x != 0 && now.y != 0) SetScale(Scale() * worldScale / now);
    SetPosition(position);
  }
  RefreshActive();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->m_parent = this;
  return *m_children.emplace_back(std::move(child));
}

// Needs a parent. The caller must keep the result, which is now the node's sole owner.
std::unique_ptr<Node> Node::Detach() { return Extract(std::exchange(m_parent, nullptr)->m_children, this); }

std::vector<Node*> Node::Children() const { return Pointers(m_children); }

int Node::SiblingIndex() const {
  if (!m_parent) return 0;
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts the siblings without this node: in a, b, c, moving a to 1 gives b, a, c.
void Node::SetSiblingIndex(int index) {
  if (!m_parent) return;
  auto& siblings = m_parent->m_children;
  auto self = Extract(siblings, this);
  siblings.insert(index >= 0 && index < std::ssize(siblings) ? siblings.begin() + index : siblings.end(),
                  std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : m_children) {
    if (child->m_name != path.substr(0, slash)) continue;
    // Siblings may share a name, so if the rest of the path is not below the first match, the next
    // one is tried.
    if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Searches level by level, with `pending` as a queue read through `next`, so a shallower match
// wins over a deeper one. The node itself is not tested.
Node* Node::FindDescendant(std::string_view name) const {
  std::vector<const Node*> pending;
  std::size_t next = 0;
  for (const Node* node = this; node; node = next < pending.size() ? pending[next++] : nullptr) {
    for (const auto& child : node->m_children) {
      if (child->m_name == name) return child.get();
      if (!child->m_children.empty()) pending.push_back(child.get());
    }
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* found = Find(path);
  if (!found) ThrowMissing("node", path);
  return *found;
}

std::string Node::Origin() const { return m_source ? m_source->origin : Path(); }

void Node::ThrowMissing(std::string_view kind, std::string_view name) const {
  throw TemplateError(fmt::format("{}: '{}' has no {} '{}'", Origin(), m_name, kind, name));
}

Component& Node::Adopt(std::unique_ptr<Component> component, int ticks) {
  component->m_node = this;
  component->m_ticks = static_cast<std::uint8_t>(ticks);
  Component& adopted = *m_components.emplace_back(std::move(component));
  IndexComponents();
  return adopted;
}

// Binds before Sync, so the component's fields are set by then. If Bind throws, the component is
// destroyed and the error goes on to the caller.
void Node::Introduce(Component& component) {
  try {
    Fields fields(*this, nullptr);
    component.Bind(fields);
  } catch (...) {
    component.Destroy();
    throw;
  }
  component.Sync();
}

void Node::Release(Component& component) {
  // Handing it to m_dead instead of freeing it lets a component be released while its own code is
  // running.
  Scene::Inst().m_dead.push_back(Extract(m_components, &component));
  IndexComponents();
}

// Must run after each change to m_components, since m_parts holds plain pointers into it. Starting
// from empty drops a removed component and lets another of its kind take the place; of two lenses,
// the one added later is used.
void Node::IndexComponents() {
  m_parts.lens = nullptr;
  m_parts.camera = nullptr;
  m_parts.canvas = nullptr;
  m_parts.group = nullptr;
  m_parts.graphics.clear();
  for (Component* component : Components()) component->FileUnder(m_parts);
}

std::vector<Component*> Node::Components() const { return Pointers(m_components); }

void Node::SetPlacement(const Placement& placement) {
  m_placement = placement;
  Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  m_placement.anchorMin = min;
  m_placement.anchorMax = max;
  Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
  m_placement.pivot = pivot;
  Invalidate();
}

void Node::Stretch() {
  m_placement.anchoredPosition = m_placement.sizeDelta = Vec2(0);
  SetAnchors(Vec2(0), Vec2(1));
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(m_placement.anchoredPosition, position) != position) Invalidate();
}

Vec2 Node::AnchorPoint() const {
  const Placement& p = m_placement;
  // The pivot picks a point between the anchors: anchors at .2 and .6 with a pivot of .5 give .4
  // of the parent's rectangle.
  return m_parent ? m_parent->LocalRect().At(p.anchorMin + (p.anchorMax - p.anchorMin) * p.pivot) : Vec2(0);
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + m_placement.anchoredPosition; }

void Node::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(m_parent ? m_parent->ToWorld().Inverse()(position) : position);
}

void Node::SetScale(Vec2 scale) {
  m_placement.scale = scale;
  Invalidate();
}

// Multiplies the scales alone; rotation and foreshortening are not included.
Vec2 Node::WorldScale() const {
  return m_placement.scale * m_unitScale * (m_parent ? m_parent->WorldScale() : Vec2(1));
}

void Node::SetRotation(float degrees) { SetEuler({m_placement.euler.x, m_placement.euler.y, degrees}); }

void Node::SetEuler(Vec3 degrees) {
  m_placement.euler = degrees;
  Invalidate();
}

Vec2 Node::Size() const {
  if (m_stale) Refresh();
  return m_size;
}

void Node::SetSize(Vec2 size) {
  // sizeDelta holds what the anchors do not span. In a parent 200 wide with anchors 0 and 1, a
  // width of 150 is stored as -50, so the node still follows the parent's size.
  const Vec2 spanned = (m_parent ? m_parent->Size() : Vec2(0)) * (m_placement.anchorMax - m_placement.anchorMin);
  if (std::exchange(m_placement.sizeDelta, size - spanned) != size - spanned) Invalidate();
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the origin: a width of 200 with a pivot of .25 runs from -50 to 150.
  return {-size * m_placement.pivot, size * (1.f - m_placement.pivot)};
}

const Affine& Node::ToWorld() const {
  if (m_stale) Refresh();
  return m_toWorld;
}

void Node::Invalidate() {
  // Below a stale node all are stale.
  if (std::exchange(m_stale, true)) return;
  for (const auto& child : m_children) child->Invalidate();
}

// Asking the parent for its size and transform refreshes it first, so a fresh node has fresh
// ancestors. Invalidate relies on this when it stops at a stale node.
void Node::Refresh() const {
  const Placement& p = m_placement;
  const Vec2 parentSize = m_parent ? m_parent->Size() : Vec2(0);
  m_size = m_canvasSize != Vec2(0) ? m_canvasSize : parentSize * (p.anchorMax - p.anchorMin) + p.sizeDelta;

  Vec2 scale = p.scale * m_unitScale, right{1, 0};
  if (p.euler != Vec3(0)) {
    // A turn about y narrows x and a turn about x narrows y, by the cosine: 60 degrees halves the
    // extent.
    scale *= Vec2(Direction(p.euler.y).x, Direction(p.euler.x).x);
    right = Direction(p.euler.z);
  }
  // The second axis is the first turned a quarter anticlockwise, each with its own scale.
  const Affine local{right * scale.x, Vec2(-right.y, right.x) * scale.y, LocalPosition()};
  m_toWorld = m_parent ? m_parent->ToWorld() * local : local;
  m_stale = false;
}

Camera* Node::GetCamera() const { return m_parts.camera || !m_parent ? m_parts.camera : m_parent->GetCamera(); }

const Lens* Node::FindLens() const { return m_parts.lens || !m_parent ? m_parts.lens : m_parent->FindLens(); }

Affine Node::ToScreen() const {
  const Lens* lens = FindLens();
  // Without a lens, world units are taken as pixels, as in SetScreenPosition.
  return lens ? lens->ToScreen() * ToWorld() : ToWorld();
}

void Node::SetScreenPosition(Vec2 point) {
  const Lens* lens = FindLens();
  SetPosition(lens ? lens->ScreenToWorld(point) : point);
}

}  // namespace engine
