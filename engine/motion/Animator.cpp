/*
 * Plays key-frame states on nodes: `Bind` reads them, `Play` picks one, and `Update` moves the
 * time on and lets `Pose` write each track's value. `m_current` points into `m_states`, so that
 * list must not change while a state is playing.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Holds the first value before the first key and the last value after the last. Of two keys at the
// same time the later one wins from that moment, which gives a jump and never a division by zero.
// `keys` must not be empty, which `Bind` ensures.
float Sample(const std::vector<Vec2>& keys, Ease ease, float time) {
  const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return next->y;
  const Vec2 previous = *(next - 1);
  if (next == keys.end()) return previous.y;
  return Lerp(previous.y, next->y, Evaluate(ease, (time - previous.x) / (next->x - previous.x)));
}

void SetAlpha(Node& node, float alpha) {
  // An existing group takes the alpha even if the node has a graphic; a node with neither is given
  // a group.
  Graphic* graphic = node.Get<CanvasGroup>() ? nullptr : node.Get<Graphic>();
  if (graphic) return graphic->SetAlpha(alpha);
  node.GetOrAdd<CanvasGroup>().alpha = alpha;
}

void Set(Node& node, AnimatedProperty property, float value) {
  switch (property) {
    case AnimatedProperty::x: return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
    case AnimatedProperty::y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
    case AnimatedProperty::scale: return node.SetScale(value);
    case AnimatedProperty::scaleX: return node.SetScale({value, node.Scale().y});
    case AnimatedProperty::scaleY: return node.SetScale({node.Scale().x, value});
    case AnimatedProperty::rotation: return node.SetRotation(value);
    case AnimatedProperty::alpha: return SetAlpha(node, value);
    case AnimatedProperty::fill: return node.Require<Image>().SetFill(value);
  }
}

}  // namespace

void Animator::Bind(Fields& fields) {
  fields("autoplay", m_autoplay);
  for (Fields& stateFields : fields.Items("state")) {
    State& state = m_states.emplace_back();
    stateFields("id", state.id);
    stateFields("loop", state.loop);
    stateFields("length", state.length);
    stateFields.RejectUnread();
    for (Fields& trackFields : stateFields.Items("track")) {
      Track& track = state.tracks.emplace_back(Track{.node = GetNode()});
      if (trackFields.Has("node")) trackFields("node", track.node);
      trackFields("property", track.property);
      trackFields("keys", track.keys);
      trackFields("ease", track.ease);
      trackFields.RejectUnread();
      if (track.keys.empty()) trackFields.Fail("a track needs keys");
      // The last key can lengthen a state but not shorten it: a length of .5 with a last key at .8
      // becomes .8.
      state.length = std::max(state.length, track.keys.back().x);
    }
  }
}

void Animator::OnEnable() {
  if (!m_autoplay.empty()) Play(m_autoplay);
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(m_states, state, &State::id);
  if (found == m_states.end()) return Log::Error("{} has no animation state '{}'", GetNode().Path(), state);
  m_current = &*found;
  m_time = 0;
  // Poses at once, so the start shows without waiting for an `Update`.
  Pose();
}

float Animator::NormalizedTime() const {
  if (!m_current) return 0;
  // A state without length counts as fully played from the start.
  return m_current->length > 0 ? static_cast<float>((m_time + kTimeSlack) / m_current->length) : 1;
}

void Animator::Update() {
  if (!m_current) return;
  // Judged before the time moves on, so the frame that crosses the end still poses and lands on
  // the last keys. The time keeps growing at rest, as `NormalizedTime` needs it to.
  const bool atRest = !m_current->loop && m_time >= m_current->length;
  m_time += Clock::Inst().DeltaTime();
  if (!atRest) Pose();
}

void Animator::Pose() const {
  // A loop of 2 seconds is at 1 after 5. The check for a positive length keeps `fmod` from
  // dividing by zero.
  const double time = m_current->loop && m_current->length > 0 ? std::fmod(m_time, m_current->length) : m_time;
  for (const Track& track : m_current->tracks) {
    if (track.node) Set(*track.node, track.property, Sample(track.keys, track.ease, static_cast<float>(time)));
  }
}

}  // namespace engine
