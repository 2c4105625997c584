/*
 * Puts a shade over the screen with a round hole that shrinks onto one image, and a hand beside
 * it. Show opens the view and Layout hands the image to the guidance, which also gives it to the
 * touch filter. From then on each Update eases the radius and aims the hole again.
 */
#include "puzzle/ui/CircleGuideView.h"

#include "engine/render/Material.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

/// In world units.
constexpr Vec2 kHandOffset{1, 0};

}  // namespace

bool GuidanceEventPenetrate::IsRaycastLocationValid(Vec2 point) const {
  // Inside the image the answer is false and the touch passes through; with no image set, the
  // overlay takes every touch.
  return !targetImage || !targetImage->GetNode().ScreenRect().Contains(point);
}

Vec2 CircleGuidance::WorldToCanvasPos(const Node& canvas, Vec2 world) { return canvas.ToWorld().Inverse()(world); }

void CircleGuidance::Init(Image& image) {
  target = image;
  if (auto* eventPenetrate = GetNode().Get<GuidanceEventPenetrate>()) eventPenetrate->SetTargetImage(image);
  material = GetNode().Require<Image>().material;
  // Starts at half the overlay's diagonal, 500 for 600 by 800, and must be set before Aim sends it
  // to the material.
  currentRadius = Length(GetNode().Size()) / 2;
  Aim();
}

void CircleGuidance::Update() {
  if (!target) return;
  currentRadius = SmoothDamp(currentRadius, radius, shrinkVelocity, shrinkTime, Clock::Inst().DeltaTime());
  Aim();
}

// In every frame, since the target moves when the window changes shape. The overlay fills its canvas.
void CircleGuidance::Aim() {
  const Rect corners = target->GetNode().WorldRect();
  const Rect hole{WorldToCanvasPos(GetNode(), corners.min), WorldToCanvasPos(GetNode(), corners.max)};
  // Half the diagonal, so the circle encloses the image's corners: 60 by 80 gives 50.
  radius = Length(hole.Size()) / 2;
  material->SetVector("_Center", {hole.Center().x, hole.Center().y, 0, 0});
  material->SetFloat("_Slider", currentRadius);
}

void CircleGuideView::Show(Image& image) {
  _instance() = UISys::Ins().OpenView<CircleGuideView>(UIConfig::CircleGuideView, nullptr, true);
  _instance()->Layout(image);
}

void CircleGuideView::Remove() {
  // The shared reference is cleared before closing, so a second Remove finds nothing to close.
  if (const auto open = std::exchange(_instance(), nullptr)) open->Close();
}

void CircleGuideView::Layout(Image& image) {
  Show();
  guidance->Init(image);
  hand->SetPosition(image.GetNode().Position() + kHandOffset);
}

}  // namespace HXGame
