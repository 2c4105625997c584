#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;
struct TweenState;

enum class Loop { Restart, Yoyo };

/// `CubicBezier` takes its points in threes: a waypoint, then the two control points of the curve that leads to it.
enum class PathType { Linear, CatmullRom, CubicBezier };

/// A weak handle to a motion on game time. A tween plays from the frame it is made in, takes its start value when its
/// delay is over, eases out-quad by default, goes on while its target is inactive, and dies with it; so do its
/// callbacks. Every operation on an empty or finished handle does nothing.
class Tween {
 public:
  Tween() = default;

  static Tween Value(const Object& target, float from, float to, float seconds, Callback<float> apply);
  /// Starts from what `read` gives when the delay is over.
  static Tween Value(const Object& target, std::function<float()> read, float to, float seconds, Callback<float> apply);
  static Tween Delay(const Object& target, float seconds, Action then);

  /// In world space.
  static Tween Move(Node& node, Vec2 to, float seconds);
  static Tween MoveX(Node& node, float to, float seconds);
  static Tween MoveY(Node& node, float to, float seconds);
  static Tween LocalMove(Node& node, Vec2 to, float seconds);
  static Tween LocalMoveX(Node& node, float to, float seconds);
  static Tween LocalMoveY(Node& node, float to, float seconds);
  static Tween AnchoredMove(Node& node, Vec2 to, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
  /// To exactly these local angles, however many turns that is.
  static Tween Rotate(Node& node, Vec3 degrees, float seconds);
  static Tween Rotate(Node& node, float degrees, float seconds);
  static Tween Tint(Graphic& graphic, Color to, float seconds);
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Fill(Image& image, float to, float seconds);
  /// From where the node is, through the points, at an even speed before easing.
  static Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
  static Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
  /// Jolts that die down, `vibrato` of them a second; the node ends as it began.
  static Tween ShakePosition(Node& node, float seconds, Vec2 strength, int vibrato = 10);
  static Tween ShakeScale(Node& node, float seconds, Vec2 strength, int vibrato = 10);

  /// An empty, linear timeline. Fill it in the frame it is made in; it takes over the tweens it is given.
  static Tween Sequence(const Object& target);
  Tween Append(const Tween& step) const;
  /// Plays `step` alongside the one appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float at, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// A negative count loops for ever.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween SetId(std::string id) const;
  /// With false, a completed tween stays and can be restarted.
  Tween SetAutoKill(bool autoKill) const;
  Tween OnStart(Action action) const;
  Tween OnComplete(Action action) const;

  void Pause() const;
  void Play() const;
  /// Back to the start value, paused.
  void Rewind() const;
  void Restart() const;
  /// Jumps to the end and calls the completion; an endless tween ignores it.
  void Complete() const;
  /// Ends the tween where it is, without its completion.
  void Kill() const;
  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] bool IsPlaying() const;

  [[nodiscard]] static std::vector<Tween> WithId(std::string_view id);
  static void KillAll(std::string_view id);
  static void KillAll(const Object& target);

  /// Moves every tween on; the frame loop calls it.
  static void StepAll(float seconds);

 private:
  /// Runs when a tween's delay is over, and gives the function that shows its eased progress.
  using Begin = std::function<std::function<void(float)>()>;

  explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}
  static Tween Make(const Object& target, float seconds, Begin begin);
  template <class Target, class T, class Read, class Write>
  static Tween Property(Target& target, Read read, Write write, T to, float seconds);
  template <class T, class Read, class Write>
  static Tween Shake(Node& node, Read read, Write write, T strength, float seconds, int vibrato);
  template <class F>
  Tween With(F change) const;

  std::weak_ptr<TweenState> m_state;
};

}  // namespace engine
