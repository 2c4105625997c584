#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Pointer.h"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame. The mouse is a finger.
struct Touch {
  /// The lowest number that no other finger had when it came down.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
};

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

/// For a component that takes the keyboard while its node is selected.
class KeyReceiver {
 public:
  virtual void OnText(const std::string& utf8) = 0;
  virtual void OnKey(Key key) = 0;

 protected:
  ~KeyReceiver() = default;
};

/// Touches and keys: what the window or the driver feeds in, and the pointer events made from it.
class Input {
 public:
  static Input& Inst();

  /// In the order they came down. A finger begins and ends in different frames, however short its tap.
  [[nodiscard]] const std::vector<Touch>& Touches() const { return m_touches; }
  /// Whether the finger is on something that takes touches, as the scene stood before this frame's events.
  [[nodiscard]] bool IsOverUI(int fingerId) const;

  /// The topmost node that takes a touch at this screen point.
  [[nodiscard]] static Node* HitTest(Vec2 point);
  /// The node that gets this kind of event when `hit` is touched.
  [[nodiscard]] static Node* ReceiverFor(Node* hit, PointerKind kind);

  /// The node that was pressed last, if it wants `Select`.
  [[nodiscard]] Node* Selected() const;
  void Select(Node* node);
  /// The selected node's component that takes the keyboard.
  [[nodiscard]] KeyReceiver* Focus() const;

  /// `source` tells the fingers of a device apart.
  void FeedTouch(long long source, TouchPhase phase, Vec2 position);
  void FeedScroll(Vec2 position, Vec2 notches);
  void FeedText(const std::string& utf8);
  void FeedKey(Key key);
  /// Lifts every finger without a click.
  void CancelTouches();

  /// Turns what was fed in into this frame's touches and events.
  void Step();

 private:
  struct RawTouch {
    long long source;
    TouchPhase phase;
    Vec2 position;
  };
  struct Finger {
    long long source = 0;
    Vec2 pressPosition{0};
    Ref<Node> hovered, pressed, clickable, dragged;
    bool overUI = false, dragging = false;
  };

  bool Apply(const RawTouch& raw);
  void Dispatch(const Touch& touch, Finger& finger);

  std::deque<RawTouch> m_queue;
  std::vector<Touch> m_touches;
  std::map<int, Finger> m_fingers;
  Ref<Node> m_selected;
};

}  // namespace engine
