#pragma once

#include "engine/scene/Pointer.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ui/LevelTime.h"

namespace HXGame {

/// Lets the touches on one image pass through the overlay.
class GuidanceEventPenetrate : public engine::Component, public engine::HitFilter {
 public:
  void SetTargetImage(engine::Ref<engine::Image> image) { targetImage = std::move(image); }
  /// Whether the overlay takes a touch at this screen point.
  [[nodiscard]] bool IsRaycastLocationValid(engine::Vec2 point) const;

 private:
  [[nodiscard]] bool TakesTouch(engine::Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }

  engine::Ref<engine::Image> targetImage;
};

/// The round hole in the overlay's shade, which closes in on its target.
class CircleGuidance : public engine::Component {
 public:
  [[nodiscard]] static engine::Ref<CircleGuidance>& instance() { return engine::Instance<CircleGuidance>(); }

  void Init(engine::Image& image);
  /// A point of the world, in the canvas's own units.
  [[nodiscard]] static engine::Vec2 WorldToCanvasPos(const engine::Node& canvas, engine::Vec2 world);

  void Update() override;

 private:
  void OnCreate() override { instance() = this; }
  void Aim();

  engine::Ref<engine::Image> target;
  engine::MaterialPtr material;
  float radius = 0, currentRadius = 0;
  float shrinkTime = .3f, shrinkVelocity = 0;
};

/// A spotlight on one element of the screen, which alone can be touched. Level time stands still under it.
class CircleGuideView : public PausingView {
 public:
  using PausingView::Show;
  static void Show(engine::Image& image);
  /// Closes the spotlight, if one is open.
  static void Remove();
  void Layout(engine::Image& image);

  void Bind(engine::Fields& fields) override { ENGINE_BIND(fields, guidance, hand); }

 private:
  [[nodiscard]] static engine::Ref<CircleGuideView>& _instance() { return engine::Instance<CircleGuideView>(); }

  void OnCreate() override { GetNode().SetActive(false); }

  engine::Ref<CircleGuidance> guidance;
  engine::Ref<engine::Node> hand;
};

}  // namespace HXGame
