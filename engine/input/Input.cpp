/*
 * Collects raw touches in a queue and turns them, once a frame, into the list of touches and the
 * pointer events sent to nodes. `Step` drops the fingers that ended last frame, applies queued
 * events until one has to wait, then dispatches each touch. `m_touches` holds what callers may see
 * and `m_fingers` the targets of each press, joined by the finger's id, so both must gain and lose
 * entries together. Scrolling, text and keys skip the queue and go out at once.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/input/TapGuard.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// In canvas units: a finger never holds quite still.
constexpr float kDragThreshold = 12;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

PointerReceiver* AsReceiver(Component* component, PointerKind kind) {
  auto* receiver = dynamic_cast<PointerReceiver*>(component);
  return receiver && receiver->Wants(kind) ? receiver : nullptr;
}

void Send(Node* node, PointerKind kind, PointerEvent event = {}) {
  if (!node) return;
  // The kind is overwritten here, which lets `Dispatch` reuse one event for everything it sends.
  event.kind = kind;
  for (Component* component : node->Components()) {
    // A press is released also when it has hidden its node, or the node would come back looking pressed.
    const bool listening = kind == PointerKind::Up ? component->IsAlive() : component->IsActiveAndEnabled();
    if (PointerReceiver* receiver = listening ? AsReceiver(component, kind) : nullptr) {
      Guarded([&] { receiver->OnPointer(event); });
    }
  }
}

}  // namespace

Input& Input::Inst() { return Single<Input>(); }

bool Input::IsOverUI(int fingerId) const {
  const auto finger = m_fingers.find(fingerId);
  return finger != m_fingers.end() && finger->second.overUI;
}

Node* Input::HitTest(Vec2 point) { return DrawOrder::HitTest(point); }

// Climbs from the hit to the nearest node with an enabled component that wants this kind. A guard
// that holds the hit stops every kind, and a null hit gives null.
Node* Input::ReceiverFor(Node* hit, PointerKind kind) {
  if (TapGuard::Holds(hit)) return nullptr;
  const auto wants = [&](Component* component) {
    return component->IsActiveAndEnabled() && AsReceiver(component, kind);
  };
  while (hit && std::ranges::none_of(hit->Components(), wants)) hit = hit->Parent();
  return hit;
}

// A selected node that is hidden only counts as unselected; the selection returns if it becomes
// active again.
Node* Input::Selected() const { return m_selected && m_selected->IsActive() ? m_selected.Get() : nullptr; }

void Input::Select(Node* node) {
  if (node == m_selected) return;
  // The new node is stored before `Deselect` goes out, so a handler that asks for the selection
  // already sees the new one.
  Send(std::exchange(m_selected, node), PointerKind::Deselect);
  Send(m_selected, PointerKind::Select);
}

KeyReceiver* Input::Focus() const { return Selected() ? Selected()->Get<KeyReceiver>() : nullptr; }

void Input::FeedTouch(long long source, TouchPhase phase, Vec2 position) {
  m_queue.push_back({source, phase, position});
}

void Input::FeedScroll(Vec2 position, Vec2 notches) {
  Send(ReceiverFor(HitTest(position), PointerKind::Scroll), PointerKind::Scroll,
       {.position = position, .delta = notches});
}

void Input::FeedText(const std::string& utf8) {
  if (KeyReceiver* focus = Focus()) Guarded([&] { focus->OnText(utf8); });
}

void Input::FeedKey(Key key) {
  // A focused component gets every key, arrows included, so `Move` is sent only without a focus.
  if (KeyReceiver* focus = Focus()) return Guarded([&] { focus->OnKey(key); });
  const Vec2 direction((key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down));
  if (direction != Vec2(0)) Send(Selected(), PointerKind::Move, {.delta = direction});
}

void Input::CancelTouches() {
  // Events still waiting are dropped first, so a press not yet applied never becomes a touch. The
  // cancellations themselves take effect in the next `Step`.
  m_queue.clear();
  for (const Touch& touch : m_touches)
    FeedTouch(m_fingers[touch.fingerId].source, TouchPhase::Canceled, touch.position);
}

// Returns false when the event must stay queued for the next frame. If a press and its release are
// both waiting, the first `Step` applies the press and stops at the release, which the second
// applies. Later events of other fingers wait behind it, which keeps their order.
bool Input::Apply(const RawTouch& raw) {
  const auto touch =
      std::ranges::find_if(m_touches, [&](const Touch& t) { return m_fingers[t.fingerId].source == raw.source; });
  if (touch == m_touches.end()) {
    // A move or an end without a known press is used up and ignored.
    if (raw.phase != TouchPhase::Began) return true;
    int id = 0;
    while (m_fingers.contains(id)) ++id;
    m_fingers[id] = {.source = raw.source, .pressPosition = raw.position};
    m_touches.push_back({.fingerId = id, .position = raw.position});
    return true;
  }

  // Each beginning and each end gets a frame of its own.
  if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) return false;
  // Several moves in one frame add up, and the phase follows from the sum: moves that cancel out
  // leave the touch `Stationary`.
  touch->delta += raw.position - touch->position;
  touch->position = raw.position;
  touch->phase = IsOver(raw.phase) ? raw.phase : touch->delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
  return true;
}

void Input::Step() {
  for (const Touch& touch : m_touches) {
    // An ended touch stays listed for the frame that reports it and goes only now.
    if (IsOver(touch.phase)) m_fingers.erase(touch.fingerId);
  }
  std::erase_if(m_touches, [](const Touch& touch) { return IsOver(touch.phase); });
  for (Touch& touch : m_touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};

  while (!m_queue.empty() && Apply(m_queue.front())) m_queue.pop_front();
  // Handlers may feed or cancel touches from here, because that changes the queue and not the list
  // being walked.
  for (const Touch& touch : m_touches) Dispatch(touch, m_fingers[touch.fingerId]);
  Send(Selected(), PointerKind::UpdateSelected);
}

void Input::Dispatch(const Touch& touch, Finger& finger) {
  using enum PointerKind;
  const PointerEvent event{Down, touch.fingerId, touch.position, finger.pressPosition, touch.delta};
  const Ref<Node> hit = HitTest(touch.position);
  finger.overUI = hit != nullptr;

  if (Node* hovered = ReceiverFor(hit, Enter); hovered != finger.hovered) {
    Send(std::exchange(finger.hovered, hovered), Exit, event);
    Send(finger.hovered, Enter, event);
  }

  if (touch.phase == TouchPhase::Began) {
    // The targets are found separately and may differ: for a button in a scrolling list, the press
    // and the click can belong to the button and the drag to the list.
    finger.pressed = ReceiverFor(hit, Down);
    finger.clickable = ReceiverFor(hit, Click);
    finger.dragged = ReceiverFor(hit, Drag);
    // `this->` is needed because `using enum` makes plain `Select` the event kind. A press on
    // nothing that wants it clears the selection.
    this->Select(ReceiverFor(hit, Select));
    return Send(finger.pressed, Down, event);
  }

  // Measured straight from the press, in pixels: at 2 pixels to the unit, the finger must be more
  // than 24 away.
  const bool farEnough = Length(touch.position - finger.pressPosition) > kDragThreshold * Canvas::PixelsPerUnit();
  if (!finger.dragging && finger.dragged && farEnough) {
    finger.dragging = true;
    // When the list takes over the drag, the button is released and loses its click. A node that
    // takes both press and drag keeps them.
    if (finger.pressed != finger.dragged) Send(std::exchange(finger.pressed, nullptr), Up, event);
    if (finger.clickable != finger.dragged) finger.clickable = nullptr;
    Send(finger.dragged, BeginDrag, event);
  }
  if (finger.dragging && touch.delta != Vec2(0)) Send(finger.dragged, Drag, event);
  if (!IsOver(touch.phase)) return;

  // A button shrinks under the finger, which must not make a press near its edge miss.
  const bool onTarget =
      ReceiverFor(hit, Click) == finger.clickable || (!farEnough && finger.pressed == finger.clickable);
  // The target was judged before this, as a handler of `Up` may change the scene. A cancelled
  // touch gets `Up` but no `Click`.
  Send(finger.pressed, Up, event);
  if (touch.phase == TouchPhase::Ended && onTarget) Send(finger.clickable, Click, event);
  if (finger.dragging) Send(finger.dragged, EndDrag, event);
  Send(finger.hovered, Exit, event);
}

}  // namespace engine
