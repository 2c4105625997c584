#pragma once

#include "engine/input/Pointer.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ui/LevelTime.h"

namespace HXGame {

/// Lets the touches on one image pass through the overlay.
class GuidanceEventPenetrate : public Component, public HitFilter {
 public:
  void SetTargetImage(Ref<Image> image) { targetImage = std::move(image); }
  /// Whether the overlay takes a touch at this screen point.
  [[nodiscard]] bool IsRaycastLocationValid(Vec2 point) const;

 private:
  [[nodiscard]] bool TakesTouch(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }

  Ref<Image> targetImage;
};

/// The round hole in the overlay's shade, which closes in on its target.
class CircleGuidance : public Component {
 public:
  [[nodiscard]] static Ref<CircleGuidance>& instance() { return Instance<CircleGuidance>(); }

  void Init(Image& image);
  /// A point of the world, in the canvas's own units.
  [[nodiscard]] static Vec2 WorldToCanvasPos(const Node& canvas, Vec2 world);

  void Update() override;

 private:
  void OnCreate() override { instance() = this; }
  void Aim();

  Ref<Image> target;
  MaterialPtr material;
  float radius = 0, currentRadius = 0;
  float shrinkTime = .3f, shrinkVelocity = 0;
};

/// A spotlight on one element of the screen, which alone can be touched. Level time stands still under it.
class CircleGuideView : public PausingView {
 public:
  using PausingView::Show;
  static void Show(Image& image);
  /// Closes the spotlight, if one is open.
  static void Remove();
  void Layout(Image& image);

  void Bind(Fields& fields) override { ENGINE_BIND(fields, guidance, hand); }

 private:
  [[nodiscard]] static Ref<CircleGuideView>& _instance() { return Instance<CircleGuideView>(); }

  void OnCreate() override { GetNode().SetActive(false); }

  Ref<CircleGuidance> guidance;
  Ref<Node> hand;
};

}  // namespace HXGame
