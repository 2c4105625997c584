/*
 * Moves a content node within its parent's rectangle by drag, wheel and momentum. `OnPointer`
 * places the content while events arrive; `LateUpdate` measures its speed during a drag, and
 * afterwards lets it coast and brings it back from beyond an end. Both take the allowed positions
 * from `Travel`, and an axis that is switched off keeps its position throughout.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Past an end, the content follows the finger by this share of the distance.
constexpr float kPullResistance = .4f;
// Rates of exponential decay per second, which makes the motion independent of the frame rate.
// Friction leaves about 5% of the speed after one second.
constexpr float kFriction = 3, kSpring = 14;
constexpr float kWheelStep = 90;

}  // namespace

void ScrollView::Bind(Fields& fields) {
  ENGINE_BIND(fields, horizontal, vertical);
  fields.Optional("content", m_content);
  GetNode().clipsChildren = true;
}

// Null when nothing is bound and there are no children; callers check for it.
Node* ScrollView::Content() const {
  return m_content || GetNode().ChildCount() == 0 ? m_content.Get() : &GetNode().Child(0);
}

// `atStart` lines up the top left corners. Content 300 tall in a view of 100 may rise by 200 from
// there, as moving it up shows what is below; sideways it moves left instead. Smaller content has
// no overhang, so its range is a single point.
Rect ScrollView::Travel(const Node& content) const {
  const Rect view = content.Parent()->LocalRect(), own = content.LocalRect();
  const Vec2 atStart(view.min.x - own.min.x, view.max.y - own.max.y);
  const Vec2 overhang = glm::max(own.Size() - view.Size(), Vec2(0));
  return {atStart - Vec2(overhang.x, 0), atStart + Vec2(0, overhang.y)};
}

void ScrollView::ScrollTo(Vec2 fraction) {
  StopMovement();
  Node* content = Content();
  if (!content) return;
  // The x fraction is turned round because the range's smallest x shows the right end.
  const Vec2 target = Travel(*content).At({1 - fraction.x, fraction.y});
  content->SetLocalPosition(glm::mix(content->LocalPosition(), target, Axes()));
}

bool ScrollView::Wants(PointerKind kind) const {
  using enum PointerKind;
  return kind == BeginDrag || kind == Drag || kind == EndDrag || kind == Scroll;
}

void ScrollView::OnPointer(const PointerEvent& event) {
  Node* content = Content();
  if (!content) return;
  // Measured in the parent's space, which stays put while the content moves.
  const Vec2 position = content->LocalPosition(), finger = content->Parent()->ScreenToLocal(event.position);
  const Rect travel = Travel(*content);
  Vec2 target = position;
  if (event.kind == PointerKind::Scroll) {
    StopMovement();
    // A view that only scrolls sideways takes the vertical wheel as well: a delta of (0, -1) moves
    // the content 90 to the left. The wheel stops dead at the ends, without any pull.
    target = glm::clamp(position - (vertical ? event.delta : Vec2(event.delta.x - event.delta.y, 0)) * kWheelStep,
                        travel.min, travel.max);
  } else if (event.kind == PointerKind::BeginDrag) {
    StopMovement();
    m_dragging = true;
    // Keeps the grabbed point under the finger instead of jumping to it.
    m_grabOffset = position - finger;
    m_lastPosition = position;
  } else if (event.kind == PointerKind::Drag) {
    const Vec2 wanted = finger + m_grabOffset;
    // With the end at 200, a wanted position of 250 gives 220.
    target = Lerp(glm::clamp(wanted, travel.min, travel.max), wanted, kPullResistance);
  } else {
    // The velocity is kept, and `LateUpdate` coasts on with it.
    m_dragging = false;
  }
  content->SetLocalPosition(glm::mix(position, target, Axes()));
}

void ScrollView::OnDisable() {
  // A view disabled in mid-drag would otherwise still count as held when it is enabled again.
  m_dragging = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  Node* content = Content();
  const float seconds = Clock::Inst().RealDeltaTime();
  if (!content || seconds <= 0) return;
  Vec2 position = content->LocalPosition();
  if (m_dragging) {
    // Averaging with the last value smooths jitter, and a finger held still halves the speed in
    // each frame, so letting go after a pause does not fling the content.
    m_velocity = Lerp(m_velocity, (position - std::exchange(m_lastPosition, position)) / seconds, .5f);
    return;
  }

  const Rect travel = Travel(*content);
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    position[axis] += m_velocity[axis] * seconds;
    const float inside = glm::clamp(position[axis], travel.min[axis], travel.max[axis]);
    // Only the part beyond the end shrinks. This runs without any speed too, so content that has
    // changed size also slides back into its range.
    const float beyond = (position[axis] - inside) * std::exp(-kSpring * seconds);
    m_velocity[axis] *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpring) * seconds);
    // Exponential decay never reaches zero, so small remainders of speed and of overshoot are cut
    // off.
    if (std::abs(m_velocity[axis]) < 1) m_velocity[axis] = 0;
    position[axis] = inside + (std::abs(beyond) < .1f ? 0 : beyond);
  }
  content->SetLocalPosition(position);
}

}  // namespace engine
