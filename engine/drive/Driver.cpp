/*
 * Plays the running game from code: targets are looked up among the active nodes, touches and text
 * are fed to `Input`, and frames of a fixed 1/60 second carry them out. `Tap`, `Touch` and `Drag`
 * all end in the same sequence of fed touches, with a `Step` after each one. `Step` settles the
 * network and the worker before it runs the frame, so their results come in at the same point of
 * each run. Callers count pixels from the top, while the scene and `Input` count from the bottom,
 * so `Flip` stands wherever a point crosses over.
 */
#include "engine/drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/core/Worker.h"
#include "engine/drive/FrameProbe.h"
#include "engine/input/Input.h"
#include "engine/input/TapGuard.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr long long kFinger = 0;
/// Longer than any window holds taps back after it has come up.
constexpr double kMostGuardSeconds = 2;

/// Between pixels and screen points, either way.
Vec2 Flip(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// Depth first, parents before their children. This order decides which match is the first and what
// an index counts. An inactive child is left out with everything below it; `node` itself is
// neither checked nor added.
void CollectActive(const Node& node, std::vector<Node*>& nodes) {
  for (Node* child : node.Children()) {
    if (!child->IsActive()) continue;
    nodes.push_back(child);
    CollectActive(*child, nodes);
  }
}

std::vector<Node*> ActiveBelow(const Node& node) {
  std::vector<Node*> nodes;
  CollectActive(node, nodes);
  return nodes;
}

// Resolves the first name of the target within `scope`, then calls itself for the rest below each
// candidate. In "list/item[2]" the second call cuts "item[2]" into the name "item" and the index
// 2. An index that does not parse matches nothing.
Node* Match(const Node& scope, std::string_view target) {
  const auto slash = target.find('/');
  std::string_view name = target.substr(0, slash);
  std::optional<int> wanted;
  if (const auto open = name.rfind('['); open != name.npos && name.ends_with(']')) {
    if (!Fields::Parse(name.substr(open + 1, name.size() - open - 2), wanted)) return nullptr;
    name = name.substr(0, open);
  }

  int index = -1;
  for (Node* node : ActiveBelow(scope)) {
    if (node->Name() != name) continue;
    // Without an index, `value_or(index)` makes every node of that name a candidate, so a first
    // "list" that lacks the rest of the path gives way to the next one. With an index only that
    // one candidate is tried.
    if (++index != wanted.value_or(index)) continue;
    if (Node* found = slash == target.npos ? node : Match(*node, target.substr(slash + 1))) return found;
  }
  return nullptr;
}

/// Why a touch on the node's centre would not reach it; empty when it would.
std::string Obstacle(const Node& node) {
  // Only the centre counts, as that is where `Tap` touches; a node whose edge alone is covered
  // passes.
  const Vec2 center = node.ScreenRect().Center();
  if (!node.GetCamera() || !Rect{Vec2(0), Screen::Size()}.Contains(center)) return "is off screen";
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->clipsChildren && !above->ScreenRect().Contains(center)) return "is scrolled out of view";
  }
  const Node* hit = Input::HitTest(center);
  // A hit inside the node, or on a node around it, is no obstacle: a label may well be touched
  // through the button that holds it.
  if (hit && !hit->IsWithin(node) && !node.IsWithin(*hit)) return "is covered by " + hit->Path();
  return {};
}

/// The node that a tap on `node` would set off.
Node* Responder(const Node& node) {
  if (!Obstacle(node).empty()) return nullptr;
  Node* hit = Input::HitTest(node.ScreenRect().Center());
  // A click receiver comes first, then one that acts on the press alone. `ReceiverFor` gives null
  // while a `TapGuard` holds the hit, so nothing responds during that time.
  Node* responder = Input::ReceiverFor(hit, PointerKind::Click);
  if (!responder) responder = Input::ReceiverFor(hit, PointerKind::Down);
  const Button* button = responder ? responder->Get<Button>() : nullptr;
  return button && !button->interactable ? nullptr : responder;
}

template <class F>
double MillisecondsOf(F work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// For an even count this is the upper of the two middle values: of four sorted values, the one at
// index 2. No values give 0.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

// Rounds up to whole frames, so .02 seconds, or 1.2 frames, takes 2. The slack of a thousandth of
// a frame keeps a quotient that lands just above 30 from becoming 31.
long FramesIn(double seconds) { return std::lround(std::ceil(seconds / Driver::kFrameSeconds - 1e-3)); }

}  // namespace

void Driver::Step() {
  Settle();
  const auto step = [] { Runtime::Inst().Step(kFrameSeconds); };
  // With a probe, the frame runs only if `around` calls the function it is given.
  const FrameProbe* probe = FindSingle<FrameProbe>();
  probe ? probe->around(step) : step();
}

void Driver::Settle() {
  // The network first: a reply that arrives hands its reading to the worker.
  Http::Inst().Settle();
  Worker::Inst().Settle();
}

void Driver::Wait(double seconds) {
  for (long frame = FramesIn(seconds); frame > 0; --frame) Step();
}

// The condition is checked before each frame and once more after the last, so 0 seconds means one
// check and no frame.
bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
  for (long frame = FramesIn(seconds); !done(); --frame) {
    if (frame <= 0) return false;
    Step();
  }
  return true;
}

// No frame runs in here. The clock jumps in one go, while the app is paused and after pending work
// has been settled.
void Driver::Background(double seconds) {
  Runtime::Inst().SetPaused(true);
  Settle();
  Clock::Inst().Skip(seconds);
  Runtime::Inst().SetPaused(false);
}

void Driver::Tap(std::string_view target) {
  const Node& node = Get(target);
  if (const std::string obstacle = Obstacle(node); !obstacle.empty())
    throw DriveError(fmt::format("{} {}", target, obstacle));
  // A player who aims at a window that has just come up by itself takes longer than its guard to do so.
  for (long frame = 0;
       frame < FramesIn(kMostGuardSeconds) && TapGuard::Holds(Input::HitTest(node.ScreenRect().Center())); ++frame) {
    // Ends after 120 frames, which is `FramesIn(2)`, and the touch is then sent whether or not a
    // guard still holds.
    Step();
  }
  // The pixel is worked out after the waiting, since the node may have moved in those frames.
  Touch(PixelOf(node));
}

// Zero seconds give no `Moved` step, so this is one frame for the press and one for the release.
void Driver::Touch(Vec2 pixel) { Drag(pixel, pixel, 0); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  // The step after each event gives every phase a frame of its own.
  const auto feed = [&](TouchPhase phase, Vec2 pixel) {
    Input::Inst().FeedTouch(kFinger, phase, Flip(pixel));
    Step();
  };
  feed(TouchPhase::Began, from);
  // A drag of .1 seconds has 6 moves, at 1/6 to 6/6 of the way, and takes 8 frames with press and
  // release. The last move is already at `to`, so the release adds no movement.
  for (long frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
    feed(TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / frames));
  }
  feed(TouchPhase::Ended, to);
}

void Driver::Type(const std::string& text) {
  if (!Input::Inst().Focus()) throw DriveError("no input has the focus");
  Input::Inst().FeedText(text);
  Step();
}

Node* Driver::Find(std::string_view target) const { return Match(Scene::Inst().Root(), target); }

Node& Driver::Get(std::string_view target) const {
  Node* node = Find(target);
  if (!node) throw DriveError(fmt::format("{} is absent", target));
  return *node;
}

bool Driver::CanTap(std::string_view target) const {
  const Node* node = Find(target);
  return node && Responder(*node);
}

// The node's own text wins, even when it is empty; after that the first one in tree order counts.
// Inactive nodes below are passed over.
std::string Driver::TextOf(std::string_view target) const {
  const Node& node = Get(target);
  if (const Text* text = node.Get<Text>()) return text->GetText();
  for (const Node* below : ActiveBelow(node)) {
    if (const Text* text = below->Get<Text>()) return text->GetText();
  }
  throw DriveError(fmt::format("{} shows no text", target));
}

std::vector<Driver::NodeInfo> Driver::Tree(std::string_view target) const {
  std::vector<Node*> nodes;
  // A named target heads its own list, whereas the scene's root is left out when no target is
  // given.
  if (!target.empty()) nodes.push_back(&Get(target));
  CollectActive(target.empty() ? Scene::Inst().Root() : *nodes.front(), nodes);

  std::vector<NodeInfo> tree;
  for (const Node* node : nodes) {
    const Rect rect = node->ScreenRect();
    const Text* text = node->Get<Text>();
    // The top edge is the rectangle's largest y: on a screen 720 high, a rectangle from y 600 to
    // 700 is listed at y 20 with height 100. Only the node that would itself respond is tappable,
    // so a plain label inside a button is not, though a tap on it works.
    tree.push_back({
        .path = node->Path(),
        .rect = {rect.min.x, Flip(rect.max).y, rect.Size().x, rect.Size().y},
        .tappable = node->Get<PointerReceiver>() && Responder(*node) == node,
        .text = text ? std::optional(text->GetText()) : std::nullopt,
    });
  }
  return tree;
}

Vec2 Driver::PixelOf(const Node& node) { return Flip(node.ScreenRect().Center()); }

Picture Driver::Capture() {
  // A picture is of a whole frame, even one that the renderer holds for its uploads.
  do {
    // Only the drawing is repeated; no game time passes between the attempts.
    Runtime::Inst().Draw();
  } while (!Renderer::Inst().Drew());
  return Renderer::Inst().ReadScreen();
}

void Driver::Shot(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  // The flush comes before the check, so an error that shows only when buffered bytes are written
  // is reported too, as is a file that did not open.
  if (!(out << Capture().EncodePng()).flush()) throw DriveError(fmt::format("{} cannot be written", file));
}

Driver::FrameCost Driver::Frames(int count) {
  std::vector<double> updates, frames;
  for (int i = 0; i < count; ++i) {
    // Settling stays outside the measured time, so waiting for other threads does not count as a
    // frame's cost.
    Settle();
    updates.push_back(MillisecondsOf([] { Runtime::Inst().Step(kFrameSeconds); }));
    // A frame's cost is its own update plus drawing and finishing, so `frameMs` includes the
    // update.
    frames.push_back(updates.back() + MillisecondsOf([] {
                       Runtime::Inst().Draw();
                       Renderer::Inst().Finish();
                     }));
  }
  return {Median(updates), Median(frames), Renderer::Inst().DrawCalls(),
          static_cast<int>(ActiveBelow(Scene::Inst().Root()).size())};
}

}  // namespace engine
