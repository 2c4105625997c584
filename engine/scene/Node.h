#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Lens;
struct Element;

/// What drawing, hit tests and layout ask of every node in every frame: its components of those kinds, each filed
/// here by the component itself.
struct NodeParts {
  Lens* lens = nullptr;
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  std::vector<Graphic*> graphics;
};

/// Where a node sits in its parent. Its rectangle spans the anchors (fractions of the parent's rectangle) plus
/// `sizeDelta`; its pivot, the origin of its own space, lies `anchoredPosition` away from the anchors.
struct Placement {
  Vec2 anchorMin{.5f}, anchorMax{.5f}, pivot{.5f};
  Vec2 anchoredPosition{0}, sizeDelta{0}, scale{1};
  /// Degrees. z turns anticlockwise in the plane; x and y turn out of it, which shows as foreshortening.
  Vec3 euler{0};
};

/// A scene object: a named rectangle with a transform, components and children.
class Node final : public Object {
 public:
  /// A new, active node at the top of the scene.
  static Node& Create(std::string name);
  Node& CreateChild(std::string name);
  /// Destroys the node and all below it. It is dead at once and freed at the end of the frame.
  void Destroy();
  void DestroyChildren();
  ~Node() override;

  [[nodiscard]] const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  /// The names from the top of the scene down to here, joined by "/".
  [[nodiscard]] std::string Path() const;

  [[nodiscard]] bool ActiveSelf() const { return m_activeSelf; }
  /// Active itself, and so is everything above it.
  [[nodiscard]] bool IsActive() const { return m_active; }
  void SetActive(bool active);

  /// Null at the top of the scene.
  [[nodiscard]] Node* Parent() const;
  /// Makes this the last child of `parent` (null: the top of the scene). It keeps its placement, or else its position
  /// and scale in the world.
  void SetParent(Node* parent, bool keepWorld = false);
  /// A copy of the list, so that children may come and go while it is walked.
  [[nodiscard]] std::vector<Node*> Children() const;
  [[nodiscard]] int ChildCount() const { return static_cast<int>(m_children.size()); }
  [[nodiscard]] Node& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
  [[nodiscard]] int SiblingIndex() const;
  /// Later siblings are drawn on top. An index out of range means last.
  void SetSiblingIndex(int index);
  [[nodiscard]] bool IsWithin(const Node& ancestor) const;

  /// The node at "child/grandchild", active or not; null when there is none.
  [[nodiscard]] Node* Find(std::string_view path) const;
  /// The nearest node of that name anywhere below this one.
  [[nodiscard]] Node* FindDescendant(std::string_view name) const;
  /// Like `Find`, but a missing node throws an error that names the template and its line.
  [[nodiscard]] Node& At(std::string_view path) const;
  template <class T>
  [[nodiscard]] T& At(std::string_view path) const {
    return At(path).Require<T>();
  }

  /// Adds a component, binds its fields by name, and creates it if the node is active.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    T& component = Attach<T>(std::forward<Args>(args)...);
    Introduce(component);
    return component;
  }
  /// The first component that is a `T`, which may be an interface; null when there is none.
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const auto& component : m_components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing("component", TypeName<T>());
    return *found;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this node, or else on the nearest one above it.
  template <class T>
  [[nodiscard]] T* GetInParent() const {
    T* found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParent<T>();
  }
  /// On this node, or else on the first one below it, active or not.
  template <class T>
  [[nodiscard]] T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }
  [[nodiscard]] std::vector<Component*> Components() const;

  [[nodiscard]] const Placement& GetPlacement() const { return m_placement; }
  void SetPlacement(const Placement& placement);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  /// Makes the rectangle that of the parent.
  void Stretch();
  [[nodiscard]] Vec2 AnchoredPosition() const { return m_placement.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  /// The pivot, in the parent's space.
  [[nodiscard]] Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  /// The pivot, in the world.
  [[nodiscard]] Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  [[nodiscard]] Vec2 Scale() const { return m_placement.scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  [[nodiscard]] Vec2 WorldScale() const;
  [[nodiscard]] float Rotation() const { return m_placement.euler.z; }
  void SetRotation(float degrees);
  [[nodiscard]] Vec3 Euler() const { return m_placement.euler; }
  void SetEuler(Vec3 degrees);
  [[nodiscard]] Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  /// The rectangle in the node's own space, and its upright bounds in the world and on the screen.
  [[nodiscard]] Rect LocalRect() const;
  [[nodiscard]] Rect WorldRect() const { return ToWorld()(LocalRect()); }
  [[nodiscard]] Rect ScreenRect() const { return ToScreen()(LocalRect()); }
  [[nodiscard]] const Affine& ToWorld() const;
  /// Through the camera that draws the node, to pixels from the lower left corner of the screen.
  [[nodiscard]] Affine ToScreen() const;
  [[nodiscard]] Vec2 ScreenPosition() const { return ToScreen().origin; }
  void SetScreenPosition(Vec2 point);
  [[nodiscard]] Vec2 ScreenToLocal(Vec2 point) const { return ToScreen().Inverse()(point); }
  /// The nearest camera on this node or above it; without one the node is not drawn.
  [[nodiscard]] Camera* GetCamera() const;

  /// What is below the node is drawn and hit only inside its rectangle.
  bool clipsChildren = false;
  /// Touches count this far outside the rectangle.
  float hitPadding = 0;

 private:
  friend class Canvas;
  friend class Component;
  friend class ComponentRegistry;
  friend class DrawOrder;
  friend class Fields;
  friend class Scene;
  friend class Template;

  explicit Node(std::string name);

  template <class T, class... Args>
  T& Attach(Args&&... args) {
    // A hook that `T` leaves alone still has the base's type, and is never called.
    using Hook = void (Component::*)();
    constexpr bool noFixedUpdate = requires { requires std::same_as<decltype(&T::FixedUpdate), Hook>; };
    constexpr bool noUpdate = requires { requires std::same_as<decltype(&T::Update), Hook>; };
    constexpr bool noLateUpdate = requires { requires std::same_as<decltype(&T::LateUpdate), Hook>; };
    const int ticks = (noFixedUpdate ? 0 : Component::kFixedUpdate) | (noUpdate ? 0 : Component::kUpdate) |
                      (noLateUpdate ? 0 : Component::kLateUpdate);
    return static_cast<T&>(Adopt(std::unique_ptr<Component>(new T(std::forward<Args>(args)...)), ticks));
  }
  Component& Adopt(std::unique_ptr<Component> component, int ticks);
  void Introduce(Component& component);
  void Release(Component& component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void IndexComponents();
  /// The nearest lens on this node or above it.
  [[nodiscard]] const Lens* FindLens() const;
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void MarkEnding();
  void End();
  void Invalidate();
  void Refresh() const;
  [[nodiscard]] Vec2 AnchorPoint() const;
  [[nodiscard]] std::string Origin() const;
  [[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name) const;

  std::string m_name;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  const Element* m_source = nullptr;
  Placement m_placement;
  /// On an outermost canvas: its size, in place of the placement's, and the world units in one canvas unit.
  Vec2 m_canvasSize{0};
  float m_unitScale = 1;
  bool m_activeSelf = true, m_active = false, m_ending = false, m_templateRoot = false;

  NodeParts m_parts;
  mutable Affine m_toWorld;
  mutable Vec2 m_size{0};
  mutable bool m_stale = true;
};

}  // namespace engine
