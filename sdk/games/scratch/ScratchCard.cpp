/*
 * Keeps a mask texture and stamps brush marks into it where touches move over the cover. OnStart
 * measures the cover before it makes the mask, since the mask's size comes from the cover's.
 * Update then turns touches into strokes, clears the mask if a new start is due, and draws the
 * strokes in progress.
 */
#include "sdk/games/scratch/ScratchCard.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Image.h"
#include "sdk/games/scratch/EraseProgress.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr auto kMaskTex = "_MaskTex", kMainTex = "_MainTex", kSourceTex = "_SourceTex", kBlendOp = "_BlendOpValue";
constexpr float kStillDistance = 1e-5f;

}  // namespace

void ScratchCard::Bind(Fields& fields) { ENGINE_BIND(fields, RenderTextureQuality, BrushScale); }

void ScratchCard::SetMode(ScratchMode mode) {
  if (!Eraser) throw std::logic_error("A ScratchCard needs its Eraser before its mode");
  _mode = mode;
  const bool erases = mode == ScratchMode::Erase;
  Eraser->SetFloat(kBlendOp, erases ? 0 : 2);
  Eraser->blend = erases ? Blend::Add : Blend::Subtract;
}

bool ScratchCard::IsScratching() const { return std::ranges::any_of(m_strokes, &Stroke::isScratching); }

void ScratchCard::FillInstantly() {
  if (RenderTexture) RenderTexture->Clear(kWhite);
}

void ScratchCard::ClearInstantly() {
  if (RenderTexture) RenderTexture->Clear(kTransparent);
}

void ScratchCard::Clear() {
  isFirstFrame = true;
  m_strokes = {};
}

void ScratchCard::Reset() {
  CreateMask();
  Clear();
}

void ScratchCard::OnStart() {
  ep = GetNode().Get<EraseProgress>();
  MeasureCover();
  CreateMask();
}

void ScratchCard::MeasureCover() {
  if (!Surface) return Log::Write(LogType::Error, "Can't find Renderer or RectTransform Component!");
  const SpriteRenderer* renderer = Surface->Get<SpriteRenderer>();
  imageSize = renderer && renderer->GetSprite() ? renderer->GetSprite()->size : Surface->Size();
}

void ScratchCard::CreateMask() {
  if (imageSize.x <= 0 || imageSize.y <= 0) return;
  // 600 by 400 units at Medium give a mask of 300 by 200 pixels.
  const Vec2 size = imageSize / static_cast<float>(RenderTextureQuality);
  RenderTexture = std::make_shared<RenderTarget>(static_cast<int>(size.x), static_cast<int>(size.y));
  ScratchSurface->SetTexture(kMaskTex, RenderTexture->AsSprite());
  Progress->SetTexture(kMainTex, RenderTexture->AsSprite());
  if (Progress->HasProperty(kSourceTex)) Progress->SetTexture(kSourceTex, ScratchSurface->GetTexture(kMainTex));
}

void ScratchCard::Update() {
  if (pause || !RenderTexture) return;
  ReadInput();
  // Cleared after the input is read but before anything is drawn, so that the stamps of this first
  // frame survive.
  if (std::exchange(isFirstFrame, false)) ClearInstantly();
  for (const Stroke& stroke : m_strokes) {
    if (!stroke.isScratching) continue;
    if (Length(stroke.end - stroke.start) < kStillDistance) {
      DrawHole();
    } else {
      DrawStroke(stroke);
    }
  }
}

void ScratchCard::ReadInput() {
  for (const Touch& touch : Input::Inst().Touches()) {
    const int slot = touch.fingerId + 1;
    // Finger 8 takes slot 9, the last one; finger 9 would need slot 10 and is ignored.
    if (slot >= TouchMaxCount) continue;
    // A touch in another phase, such as its beginning or end, empties the slot, so that a later
    // touch with the same id starts a new stroke.
    const bool held = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    if (held && !IsUnderAnotherWindow(touch.position)) {
      Sample(m_strokes[slot], touch.position);
    } else {
      m_strokes[slot] = {};
    }
  }
}

bool ScratchCard::IsUnderAnotherWindow(Vec2 screenPoint) const {
  const Node* hit = Input::HitTest(screenPoint);
  return hit && hit->GetInParent<Canvas>() != Surface->GetInParent<Canvas>();
}

void ScratchCard::Sample(Stroke& stroke, Vec2 screenPoint) {
  if (!MainCamera) MainCamera = GetNode().GetCamera();
  // The cover's own space holds however the window is scaled, and it is still growing when the card starts.
  const Vec2 local = Surface->ToWorld().Inverse()(MainCamera->ScreenToWorld(screenPoint));
  const Rect cover = Surface->LocalRect();
  // With a cover from -300 to 300 and an image 600 wide, a local x of 0 is .5 of the way and gives
  // 300.
  erasePosition = (local - cover.min) / cover.Size() * imageSize;

  if (stroke.isStartPosition) {
    stroke.end = std::exchange(stroke.start, erasePosition);
  } else {
    stroke.end = erasePosition;
  }
  stroke.isStartPosition = !stroke.isStartPosition;
  // A new stroke has no earlier point, so both ends take the first one and Update draws it as a
  // hole.
  if (!std::exchange(stroke.isScratching, true)) stroke.end = stroke.start;
}

void ScratchCard::DrawHole() {
  if (ep && progress != ep->GetProgress()) {
    scratchHole();
    progress = ep->GetProgress();
  }
  RenderTexture->Draw(std::array{BrushRect(erasePosition)}, *Eraser);
}

void ScratchCard::DrawStroke(const Stroke& stroke) {
  const int count = static_cast<int>(Length(stroke.end - stroke.start)) / static_cast<int>(RenderTextureQuality);
  // A stroke 10 long at Medium gets 5 stamps, at 0, .2, .4, .6 and .8 of its way. One shorter than
  // the quality's number gets none, and the division below never sees zero.
  if (count == 0) return;
  mesh.clear();
  for (int i = 0; i < count; ++i) {
    mesh.push_back(BrushRect(Lerp(stroke.start, stroke.end, static_cast<float>(i) / static_cast<float>(count))));
  }
  RenderTexture->Draw(mesh, *Eraser);
}

Rect ScratchCard::BrushRect(Vec2 center) const {
  // The result is in fractions of the cover: a brush 100 wide at scale 1.2 reaches 60 to each
  // side, so at 300 of 600 it spans .4 to .6.
  const Vec2 half = BrushScale * Eraser->GetTexture(kMainTex)->size * .5f;
  return {(center - half) / imageSize, (center + half) / imageSize};
}

}  // namespace Quobin::SDK
