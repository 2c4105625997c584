/*
 * Rubs a real cover with simulated touches and checks the result twice: by the pixels on the
 * screen and by the measured fraction. Make wires cover, brush, mask and measure together and has
 * to run first in each test, since the references are empty until then. Strokes go through the
 * input system, ScratchCard stamps them into the mask, and EraseProgress measures the mask and
 * reports completion.
 */
#include <numbers>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "sdk/games/scratch/EraseProgress.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace Quobin::SDK;

/// A red cover of 400 x 400 on blue in the middle of the screen, and a square brush of 80.
class ScratchMaskTest : public EngineTest {
 protected:
  void Make(std::string_view measure = "MaskProgress", std::string_view picture = "Kit/White") {
    const auto load = [](std::string_view name) {
      return Resources::LoadMaterial(fmt::format("ScratchGameView/ScratchCard/Shaders/{}", name));
    };
    cover = &Build(R"(<Image name="ground" sprite="Kit/White" color="#0000ff" anchor="fill">
                        <Image name="cover" color="#ff0000" size="400"/>
                      </Image>)")
                 .At("cover");
    card = &cover->Add<ScratchCard>();
    progress = &cover->Add<EraseProgress>();
    const SpritePtr square = Resources::LoadSprite("Kit/White");
    card->Surface = cover;
    card->Eraser = load("Brush");
    card->Eraser->SetTexture("_MainTex", square);
    // Divides by the sprite's own size, so the brush is 80 wide whatever the picture measures; a
    // sprite of 8 would give a scale of 10.
    card->BrushScale = 80.f / square->size;
    card->Progress = load(measure);
    card->Progress->SetFloat("_Tiles", 1);
    cover->Require<Image>().material = card->ScratchSurface = load("Mask");
    card->ScratchSurface->SetTexture("_MainTex", Resources::LoadSprite(picture));
    progress->OnCompleted.Add([this] { ++completions; });
    Wait(.1);
  }
  /// From the middle of the screen, y down.
  static Vec2 At(float x, float y) { return {375 + x, 667 + y}; }
  // Runs 100 past the cover on both sides, so one stroke clears a strip of 80 x 400, or .2 of the
  // cover.
  void Rub(float y) { Drag(At(-300, y), At(300, y), .2); }
  // The ground is blue and the cover red, so strong blue means that the cover is gone at this
  // pixel.
  bool IsFree(int x, int y) { return Capture().At(375 + x, 667 + y).b > .9f; }

  Ref<Node> cover;
  Ref<ScratchCard> card;
  Ref<EraseProgress> progress;
  int completions = 0;
};

TEST_F(ScratchMaskTest, WhatIsRubbedIsShownAndMeasuredAndCompletesOnce) {
  Make();
  Touch(At(0, 0));
  EXPECT_FALSE(IsFree(0, 0)) << "a finger's first frame takes no sample";

  Rub(-120);
  EXPECT_NEAR(progress->GetProgress(), .2, .01);
  EXPECT_TRUE(IsFree(0, -120) && IsFree(-180, -90));
  // The stroke at -120 clears from -160 to -80: -90 lies inside it, -70 just outside.
  EXPECT_FALSE(IsFree(0, 120) || IsFree(0, -70));
  // Rubbing the same strip again adds nothing, so the fraction stays at .2, too little to
  // complete.
  Rub(-120);
  EXPECT_EQ(completions, 0);

  Rub(0);
  Rub(120);
  EXPECT_EQ(completions, 1);
  // Allows a second completion but leaves the mask alone: one more stroke over a cleared strip
  // measures .6 again, three strips of .2.
  progress->ResetProgress();
  Wait(.1);
  EXPECT_EQ(completions, 1) << "nothing is measured without a finger";
  Rub(0);
  EXPECT_EQ(completions, 2);
  EXPECT_NEAR(progress->GetProgress(), .6, .01);

  card->SetMode(ScratchMode::Restore);
  Rub(0);
  EXPECT_FALSE(IsFree(0, 0));
  EXPECT_TRUE(IsFree(0, 120));
  card->Reset();
  EXPECT_FALSE(IsFree(0, 120));
  card->FillInstantly();
  EXPECT_TRUE(IsFree(0, 60));
}

TEST_F(ScratchMaskTest, ARestingFingerStampsWhereItIsHoweverTheCoverIsScaled) {
  Make();
  int holes = 0;
  card->scratchHole = [&] { ++holes; };
  cover->SetScale(1.5f);
  Drag(At(150, -150), At(150, -150), .5);
  // Scaled by 1.5 the brush covers 120, from 90 to 210 around 150, so both points are inside. The
  // fraction ignores the scale: 80 x 80 of 400 x 400 is .04.
  EXPECT_TRUE(IsFree(100, -100) && IsFree(200, -200));
  EXPECT_NEAR(progress->GetProgress(), .04, .01);
  EXPECT_EQ(holes, 1) << "only a change of the fraction is heard";

  card->Pause(true);
  Rub(100);
  EXPECT_FALSE(IsFree(0, 100));
}

TEST_F(ScratchMaskTest, AFingerThatIsDownAcrossAClearLeavesNoStreak) {
  Make();
  Input::Inst().FeedTouch(0, TouchPhase::Began, {475, 767});
  // Different waits put the clear at different moments of the touch. One stamp is .04; a line
  // drawn from an old point would push it higher.
  for (const int frames : {2, 3, 4}) {
    Wait(frames * kFrameSeconds);
    card->Clear();
    Wait(4 * kFrameSeconds);
    EXPECT_NEAR(progress->GetProgress(), .04, .01);
  }
}

TEST_F(ScratchMaskTest, TheCutOffMeasureCountsOnlyWhereThereIsCover) {
  Make("MaskProgressCutOff", "Kit/Circle");
  Rub(0);
  // The strip of 32000 over the circle's area of about 125664 gives .255. Measured against the
  // full square it would be .2, outside the tolerance.
  EXPECT_NEAR(progress->GetProgress(), 80 * 400 / (std::numbers::pi * 200 * 200), .015);
}

}  // namespace
}  // namespace test
