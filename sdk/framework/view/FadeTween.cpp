/*
 * Tints one graphic, chosen when the component is created, and remembers its first colour for
 * `Stop` and for looping. `Play` stores the target and waits out the delay; `StartPlay` then runs
 * one tween, whose completion starts the next while `Loop` is set.
 */
#include "sdk/framework/view/FadeTween.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kTweenId = "fade";

}  // namespace

void FadeTween::Bind(Fields& fields) { ENGINE_BIND(fields, duration); }

void FadeTween::OnCreate() {
  image = GetNode().Get<Image>();
  text = GetNode().Get<Text>();
  if (image || text) startValue = image ? image->GetColor() : text->GetColor();
}

void FadeTween::Play(Color value, bool loop, float delay) {
  endValue = value;
  Loop = loop;
  if (!GetNode().IsActive()) return;
  After(Seconds(delay), [this, value] {
    playing = true;
    StartPlay(value, false);
  });
}

void FadeTween::Play(float a, bool loop, float delay) { Play(startValue.WithAlpha(a), loop, delay); }

void FadeTween::StartPlay(Color value, bool rewind) {
  if (!playing || (!image && !text)) return;
  Graphic& graphic = image ? static_cast<Graphic&>(*image) : *text;
  Tween::Tint(graphic, value, duration).SetId(kTweenId).OnComplete(WhileAlive([this, rewind] {
    // `rewind` picks the next target, true for `startValue` and false for `endValue`, and is
    // flipped for the call after.
    if (Loop) StartPlay(rewind ? startValue : endValue, !rewind);
  }));
}

void FadeTween::Stop() {
  playing = false;
  StopAllRoutines();
  Tween::KillAll(kTweenId);
  if (image) image->SetColor(startValue);
  if (text) text->SetColor(startValue);
}
