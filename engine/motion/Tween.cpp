/*
 * Moves values over time. The factories put a TweenState into the shared Playing list and return a
 * weak handle, whose setters change that state through With. StepAll adds the frame's seconds and
 * calls PlayTo, which waits out the delay, has begin read the start value and return apply, then
 * feeds apply the eased progress. A sequence has steps instead: it turns its own progress into a
 * time and plays them to it. Killing only sets a flag, and StepAll drops dead states after its
 * loop, so callbacks can make or kill tweens meanwhile.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singles.h"
#include "engine/motion/Polyline.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"

namespace engine {

struct TweenState {
  struct Step {
    double at;
    std::shared_ptr<TweenState> tween;
  };
  struct Moment {
    double cycle, fraction;
    bool finished;
  };

  // begin and apply may hold plain references to the target, so this is asked before they run.
  [[nodiscard]] bool IsDead() const { return killed || life.expired(); }
  [[nodiscard]] bool IsEndless() const { return loops < 0 && duration > 0; }
  /// From the start of the delay to the end of the last loop.
  [[nodiscard]] double Span() const { return delay + duration * std::max(loops, 1); }

  // Time counts from the start of the delay, and a loop count of 0 plays once. With delay 1,
  // duration 2 and 3 loops, time 4 gives cycle 1, fraction 0.5; from time 7 on it stays at cycle
  // 2, fraction 1, instead of wrapping into a fourth loop.
  [[nodiscard]] Moment MomentAt(double time) const {
    if (!IsEndless() && time + kTimeSlack >= Span()) return {std::max(loops, 1) - 1., 1, true};
    const double cycles = duration > 0 ? std::max(time - delay, 0.) / duration : 0;
    return {std::floor(cycles), cycles - std::floor(cycles), false};
  }
  [[nodiscard]] bool RunsBackwards(double cycle) const { return loop == Loop::Yoyo && std::fmod(cycle, 2) == 1; }
  // The way back mirrors the fraction before easing, so it retraces the same curve: a quarter into
  // a backward cycle shows what 0.75 showed on the way out.
  [[nodiscard]] float Progress(const Moment& moment) const {
    return Evaluate(ease, static_cast<float>(RunsBackwards(moment.cycle) ? 1 - moment.fraction : moment.fraction));
  }

  /// Shows a moment that has been played before, without any callback.
  void Pose(const Moment& moment) const {
    if (IsDead()) return;
    const float progress = Progress(moment);
    if (apply) apply(progress);
    const double time = progress * duration;
    // Steps that ended before this time are skipped, since going from last to first they would
    // overwrite a later step on the same property. Steps that begin after it are put at their
    // start.
    for (const auto& [at, step] : std::views::reverse(steps)) {
      if (time <= at + step->Span()) step->Pose(step->MomentAt(time - at));
    }
  }

  // Going forward, a sequence uses PlayTo on its steps, so their callbacks run; plain tweens and
  // backward cycles are only posed. The loop goes by index and asks IsDead each time because a
  // callback can add steps or kill the sequence. Skipping completed steps keeps their completion
  // to once a pass.
  void Show(const Moment& moment) {
    if (steps.empty() || RunsBackwards(moment.cycle)) return Pose(moment);
    const double time = Progress(moment) * duration;
    for (std::size_t i = 0; i < steps.size() && !IsDead(); ++i) {
      if (!steps[i].tween->completed) steps[i].tween->PlayTo(time - steps[i].at);
    }
  }

  void PlayTo(double time) {
    if (IsDead() || time + kTimeSlack < delay) return;
    if (!std::exchange(started, true)) {
      // apply outlives a reset, so the start value is read on the first play only, and later
      // restarts return to that same value.
      if (begin && !apply) apply = begin();
      onStart();
    }
    const Moment moment = MomentAt(time);
    // Shows the end of the old loop first, so that steps cut short by a long frame still finish
    // and call back. Loops wholly in between are passed over: from cycle 0 to 3, only the end of 0
    // and then 3 are shown.
    if (moment.cycle > cycle && !IsDead()) {
      Show({cycle, 1, false});
      cycle = moment.cycle;
      // Without this, Show would skip the steps as completed in the new forward cycle.
      if (!RunsBackwards(cycle)) ResetSteps();
    }
    Show(moment);
    if (!moment.finished || IsDead()) return;
    // Both flags are set before the callback: with autoKill off, onComplete can call Restart and
    // have it last; with autoKill on, the handle is already dead there.
    completed = true;
    killed = autoKill;
    onComplete();
  }

  void ResetSteps() {
    // Last to first, so that of two steps on one property the first one added restores its start
    // value last.
    for (const Step& step : std::views::reverse(steps)) step.tween->Reset();
  }

  // The delay runs again, since elapsed returns to 0. A tween that has not started has no apply
  // and shows nothing.
  void Reset() {
    if (apply && !IsDead()) apply(0);
    ResetSteps();
    elapsed = cycle = 0;
    started = completed = false;
  }

  const Object* target = nullptr;
  Lifetime life;
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::vector<Step> steps;
  Action onStart, onComplete;
  std::string id;
  double duration = 0, delay = 0, elapsed = 0, cycle = 0, lastAppendAt = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool autoKill = true, started = false, paused = false, completed = false, killed = false, inSequence = false;
};

namespace {

// Owns the states; handles only watch them. A sequence shares ownership of its steps, so they can
// leave this list and live on.
struct Playing {
  std::vector<std::shared_ptr<TweenState>> tweens;
};

/// A getter and a setter for one coordinate of a node's position.
template <auto Get, auto Set, int Axis>
struct Coordinate {
  static float Read(const Node& node) { return (node.*Get)()[Axis]; }
  static void Write(Node& node, float value) {
    // Reads the whole position afresh, so that tweens on X and Y can run side by side without
    // undoing each other.
    Vec2 position = (node.*Get)();
    position[Axis] = value;
    (node.*Set)(position);
  }
};
template <int Axis>
using World = Coordinate<&Node::Position, &Node::SetPosition, Axis>;
template <int Axis>
using Local = Coordinate<&Node::LocalPosition, &Node::SetLocalPosition, Axis>;

void SetNodeScale(Node& node, Vec2 scale) { node.SetScale(scale); }

Vec2 Jolt(Vec2 strength, int) { return strength * Direction(Random::Inst().Range(0.f, 360.f)); }

}  // namespace

Tween Tween::Make(const Object& target, float seconds, Begin begin) {
  const auto state = Single<Playing>().tweens.emplace_back(std::make_shared<TweenState>());
  state->target = &target;
  state->life = target.Life();
  // A tween of zero length finishes as soon as its delay is over.
  state->duration = seconds > 0 ? seconds : 0;
  state->begin = std::move(begin);
  return Tween(state);
}

template <class Target, class T, class Read, class Write>
Tween Tween::Property(Target& target, Read read, Write write, T to, float seconds) {
  // The outer function reads the start value once the delay is over; the inner one, which it
  // returns, writes each value.
  return Make(target, seconds, [=, &target] {
    return [=, &target, from = T(std::invoke(read, target))](float t) {
      // At 1 the end value is written as given, free of rounding.
      std::invoke(write, target, t == 1 ? to : Lerp(from, to, t));
    };
  });
}

template <class T, class Read, class Write>
Tween Tween::Shake(Node& node, Read read, Write write, T strength, float seconds, int vibrato) {
  // At least 2 stretches, so that one jolt is left between the two resting ends.
  const int count = std::max(2, static_cast<int>(seconds * vibrato));
  std::vector offsets(count + 1, T(0));
  // Half a second at 10 a second gives 5 stretches, with jolts at 1, 0.8, 0.6 and 0.4 of the
  // strength. They are drawn once, so every loop repeats the same shake.
  for (int i = 1; i < count; ++i) offsets[i] = Jolt(strength, i) * (1 - (i - 1.f) / count);
  const auto begin = [=, &node] {
    return [=, &node, rest = T(std::invoke(read, node))](float t) {
      // At t = 1 the index would be count; clamped, it blends fully into the last offset, which is
      // zero, and the node is back at rest.
      const int i = std::clamp(static_cast<int>(t * count), 0, count - 1);
      std::invoke(write, node, rest + Lerp(offsets[i], offsets[i + 1], t * count - i));
    };
  };
  return Make(node, seconds, begin).SetEase(Ease::Linear);
}

template <class F>
Tween Tween::With(F change) const {
  // The lock keeps the state alive while change runs, even if a callback drops its last other
  // owner.
  if (const auto state = m_state.lock(); state && !state->IsDead()) change(*state);
  return *this;
}

Tween Tween::Value(const Object& target, float from, float to, float seconds, Callback<float> apply) {
  const auto read = [from] { return from; };
  return Value(target, read, to, seconds, std::move(apply));
}

Tween Tween::Value(const Object& target, std::function<float()> read, float to, float seconds, Callback<float> apply) {
  const auto get = [read](const Object&) { return read(); };
  const auto set = [apply](const Object&, float value) { apply(value); };
  return Property(target, get, set, to, seconds);
}

Tween Tween::Delay(const Object& target, float seconds, Action then) {
  // With no begin there is nothing to show, just a clock and a completion.
  return Make(target, seconds, nullptr).OnComplete(std::move(then));
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
  return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveX(Node& node, float to, float seconds) {
  return Property(node, World<0>::Read, World<0>::Write, to, seconds);
}

Tween Tween::MoveY(Node& node, float to, float seconds) {
  return Property(node, World<1>::Read, World<1>::Write, to, seconds);
}

Tween Tween::LocalMove(Node& node, Vec2 to, float seconds) {
  return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(Node& node, float to, float seconds) {
  return Property(node, Local<0>::Read, Local<0>::Write, to, seconds);
}

Tween Tween::LocalMoveY(Node& node, float to, float seconds) {
  return Property(node, Local<1>::Read, Local<1>::Write, to, seconds);
}

Tween Tween::AnchoredMove(Node& node, Vec2 to, float seconds) {
  return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  return Property(node, &Node::Scale, SetNodeScale, to, seconds);
}

Tween Tween::Rotate(Node& node, Vec3 degrees, float seconds) {
  return Property(node, &Node::Euler, &Node::SetEuler, degrees, seconds);
}

Tween Tween::Rotate(Node& node, float degrees, float seconds) {
  return Property(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Tween::Tint(Graphic& graphic, Color to, float seconds) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
  const auto read = [](const Graphic& faded) { return faded.GetColor().a; };
  return Property(graphic, read, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
  const auto write = [](CanvasGroup& faded, float value) { faded.alpha = value; };
  return Property(group, &CanvasGroup::alpha, write, alpha, seconds);
}

Tween Tween::Fill(Image& image, float to, float seconds) {
  return Property(image, &Image::GetFill, &Image::SetFill, to, seconds);
}

Tween Tween::Path(Node& node, std::vector<Vec2> points, float seconds, PathType type) {
  return Make(node, seconds, [=, &node] {
    return [&node, path = Polyline(node.Position(), points, type)](float t) { node.SetPosition(path.At(t)); };
  });
}

Tween Tween::LocalPath(Node& node, std::vector<Vec2> points, float seconds, PathType type) {
  return Make(node, seconds, [=, &node] {
    return [&node, path = Polyline(node.LocalPosition(), points, type)](float t) { node.SetLocalPosition(path.At(t)); };
  });
}

Tween Tween::ShakePosition(Node& node, float seconds, Vec2 strength, int vibrato) {
  return Shake(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, strength, seconds, vibrato);
}

Tween Tween::ShakeScale(Node& node, float seconds, Vec2 strength, int vibrato) {
  return Shake(node, &Node::Scale, SetNodeScale, strength, seconds, vibrato);
}

// The duration starts at 0 and grows with Insert. Any other ease would bend the time at which the
// steps play.
Tween Tween::Sequence(const Object& target) { return Make(target, 0, nullptr).SetEase(Ease::Linear); }

// From here on StepAll leaves the step to the sequence, and autoKill goes off because loops and
// rewinds need it alive. Its span is read now, so its delay and loops must be set before.
Tween Tween::Insert(float at, const Tween& step) const {
  return With([&](TweenState& sequence) {
    const auto state = step.m_state.lock();
    if (!state) return;
    state->inSequence = true;
    state->autoKill = false;
    sequence.steps.push_back({at, state});
    sequence.duration = std::max(sequence.duration, at + state->Span());
  });
}

// If a step of 0.5 seconds is joined by one of 0.8, the duration is 0.8, and the next append
// starts there.
Tween Tween::Append(const Tween& step) const {
  return With([](TweenState& sequence) { sequence.lastAppendAt = sequence.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
  return With([&](TweenState& sequence) { Insert(static_cast<float>(sequence.lastAppendAt), step); });
}

Tween Tween::AppendInterval(float seconds) const {
  // With has checked that the target is alive before it is dereferenced here.
  return With([&](TweenState& sequence) { Append(Delay(*sequence.target, seconds, nullptr)); });
}

Tween Tween::AppendCallback(Action action) const {
  // A step of zero length, which completes when the sequence's time reaches it; backward cycles do
  // not call it.
  return With([&](TweenState& sequence) { Append(Delay(*sequence.target, 0, std::move(action))); });
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return With([&](TweenState& state) {
    state.loops = count;
    state.loop = loop;
  });
}

Tween Tween::SetId(std::string id) const {
  return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::SetAutoKill(bool autoKill) const {
  return With([&](TweenState& state) { state.autoKill = autoKill; });
}

Tween Tween::OnStart(Action action) const {
  return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

void Tween::Pause() const {
  With([](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
  With([](TweenState& state) { state.paused = false; });
}

void Tween::Rewind() const {
  With([](TweenState& state) { state.Reset(); }).Pause();
}

void Tween::Restart() const {
  With([](TweenState& state) { state.Reset(); }).Play();
}

void Tween::Complete() const {
  // onStart still runs if the tween had not begun, and a tween that is kept after its end does not
  // complete twice.
  With([](TweenState& state) {
    if (!state.IsEndless() && !state.completed) state.PlayTo(state.Span());
  });
}

void Tween::Kill() const {
  With([](TweenState& state) { state.killed = true; });
}

bool Tween::IsActive() const {
  const auto state = m_state.lock();
  return state && !state->IsDead();
}

bool Tween::IsPlaying() const {
  const auto state = m_state.lock();
  // A tween that is waiting out its delay counts as playing.
  return state && !state->IsDead() && !state->paused && !state->completed;
}

std::vector<Tween> Tween::WithId(std::string_view id) {
  std::vector<Tween> found;
  for (const auto& state : Single<Playing>().tweens) {
    if (state->id == id && !state->IsDead()) found.push_back(Tween(state));
  }
  return found;
}

void Tween::KillAll(std::string_view id) {
  for (const Tween& tween : WithId(id)) tween.Kill();
}

void Tween::KillAll(const Object& target) {
  // Or-ing keeps the mark on states killed earlier, which a plain assignment would revive.
  for (const auto& state : Single<Playing>().tweens) state->killed |= state->target == &target;
}

void Tween::StepAll(float seconds) {
  auto& tweens = Single<Playing>().tweens;
  // Those that callbacks make on the way begin with the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Refers to the state and not to the list's pointer, because a callback that makes a tween can
    // move the list's storage.
    TweenState& state = *tweens[i];
    if (state.paused || state.completed || state.inSequence) continue;
    Guarded([&] { state.PlayTo(state.elapsed += seconds); });
  }
  // Done after the loop, since erasing within it would shift the indices.
  std::erase_if(tweens, [](const auto& state) { return state->IsDead() || state->inSequence; });
}

}  // namespace engine
