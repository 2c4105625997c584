#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "sdk/framework/Quobin.h"

namespace engine {
class Camera;
class RenderTarget;
struct Touch;
}  // namespace engine

namespace Quobin::SDK {

class EraseProgress;

/// Divides the mask's size and the number of stamps in a stroke.
ENGINE_ENUM(ScratchQuality, High = 1, Medium = 2, Low = 4)
ENGINE_ENUM(ScratchMode, Erase, Restore)

/// Turns fingers into brush stamps on a mask, which stays on the GPU: 0 is covered and 1 is scratched free.
/// Places on the cover are in image units from its lower left corner. Set `Surface` and the three materials before
/// the card is first enabled.
class ScratchCard : public engine::Component {
 public:
  using Quality = ScratchQuality;
  using ScratchMode = SDK::ScratchMode;

  /// Finger f has slot f + 1. Slot 0 is kept for a pointer that is no finger; the desktop's mouse is one.
  static constexpr int TouchMaxCount = 10;

  [[nodiscard]] ScratchMode Mode() const { return _mode; }
  /// `Eraser` must be set.
  void SetMode(ScratchMode mode);
  [[nodiscard]] bool IsScratching() const;

  void FillInstantly();
  void ClearInstantly();
  /// Forgets the strokes under way, and covers everything again in the card's next frame.
  void Clear();
  /// `Clear`, on a new mask.
  void Reset();
  void Pause(bool paused) { pause = paused; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::Node> Surface;
  Quality RenderTextureQuality = Quality::High;
  /// The brush, the material that measures the mask, and the cover's own.
  engine::MaterialPtr Eraser, Progress, ScratchSurface;
  /// The mask; null until the card has started.
  std::shared_ptr<engine::RenderTarget> RenderTexture;
  engine::Vec2 BrushScale{1};
  /// Runs when a finger rests and the measured fraction has changed since one last did.
  engine::Action scratchHole;
  /// While set, the card takes no input and draws nothing.
  bool pause = false;

 private:
  struct Stroke {
    engine::Vec2 start{0}, end{0};
    bool isScratching = false, isStartPosition = true;
  };

  void OnStart() override;
  void Update() override;
  void MeasureCover();
  void CreateMask();
  void ReadInput();
  [[nodiscard]] bool IsUnderAnotherWindow(engine::Vec2 screenPoint) const;
  void Sample(Stroke& stroke, engine::Vec2 screenPoint);
  void DrawHole();
  void DrawStroke(const Stroke& stroke);
  [[nodiscard]] engine::Rect BrushRect(engine::Vec2 center) const;

  ScratchMode _mode = ScratchMode::Erase;
  engine::Ref<EraseProgress> ep;
  std::array<Stroke, TouchMaxCount> m_strokes;
  /// The stamps of a stroke; a member so that its memory is reused.
  std::vector<engine::Rect> mesh;
  engine::Vec2 imageSize{0}, erasePosition{0};
  float progress = 0;
  bool isFirstFrame = true;
};

}  // namespace Quobin::SDK
